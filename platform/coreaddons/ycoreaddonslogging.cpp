/*
 * Defines the logging category that the private header declares.
 */
#include "ycoreaddonslogging_p.h"

Q_LOGGING_CATEGORY(lcCoreAddons, "org.ovo.coreaddons")
