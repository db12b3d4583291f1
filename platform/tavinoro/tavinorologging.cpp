/*
 * Defines the logging category that the theme code sends its warnings to.
 */
#include "tavinorologging.h"

Q_LOGGING_CATEGORY(lcTavinoro, "org.ovo.tavinoro")
