/*
 * Exports the library's symbols while it is built, otherwise imports them.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(YCOREADDONS_BUILDING_LIBRARY)
#define YCOREADDONS_EXPORT Q_DECL_EXPORT
#else
#define YCOREADDONS_EXPORT Q_DECL_IMPORT
#endif
