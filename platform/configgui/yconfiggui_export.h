/*
 * Marks the library's public symbols for export or import.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(YCONFIGGUI_BUILDING_LIBRARY)
#define YCONFIGGUI_EXPORT Q_DECL_EXPORT
#else
#define YCONFIGGUI_EXPORT Q_DECL_IMPORT
#endif
