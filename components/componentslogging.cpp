/*
 * Defines the logging category that the dialog helper's warnings go through.
 */
#include "componentslogging.h"

Q_LOGGING_CATEGORY(VELMORA_COMPONENTS, "org.ovo.velmora.components")
