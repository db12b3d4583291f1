/*
 * Defines the category that the warning about a missing window goes to.
 */
#include "statefulappprivatelogging.h"

Q_LOGGING_CATEGORY(VELMORA_STATEFULAPP_PRIVATE, "org.ovo.velmora.statefulapp.private", QtInfoMsg)
