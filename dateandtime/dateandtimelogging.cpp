/*
 * Defines a category with the same name string as lcAndroidIntegration, so one filter rule covers
 * both.
 */
#include "dateandtimelogging.h"

Q_LOGGING_CATEGORY(lcDateAndTime, "org.ovo.velmora.dateandtime")
