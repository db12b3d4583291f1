/*
 * Exports the marked symbols when YCOLORSCHEME_BUILDING_LIBRARY is defined, otherwise imports
 * them.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(YCOLORSCHEME_BUILDING_LIBRARY)
#define YCOLORSCHEME_EXPORT Q_DECL_EXPORT
#else
#define YCOLORSCHEME_EXPORT Q_DECL_IMPORT
#endif
