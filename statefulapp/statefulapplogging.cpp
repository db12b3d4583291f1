/*
 * Defines the category that the action collections log to.
 */
#include "statefulapplogging.h"

Q_LOGGING_CATEGORY(VELMORA_STATEFULAPP, "org.ovo.velmora.statefulapp", QtInfoMsg)
