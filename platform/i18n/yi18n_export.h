/*
 * Picks the import or export declaration for YI18N_EXPORT at build time.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(YI18N_BUILDING_LIBRARY)
#define YI18N_EXPORT Q_DECL_EXPORT
#else
#define YI18N_EXPORT Q_DECL_IMPORT
#endif
