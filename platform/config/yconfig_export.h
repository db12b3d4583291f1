/*
 * Exports the marked symbols while YCONFIG_BUILDING_LIBRARY is defined, else imports them.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(YCONFIG_BUILDING_LIBRARY)
#define YCONFIG_EXPORT Q_DECL_EXPORT
#else
#define YCONFIG_EXPORT Q_DECL_IMPORT
#endif
