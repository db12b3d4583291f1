/*
 * Defines the declared logging category once; debug output is on unless filter rules disable it.
 */
#include "impllogging.h"

Q_LOGGING_CATEGORY(VELMORA_IMPL, "org.ovo.velmora.impl")
