#pragma once

#include <QtCore/qglobal.h>

#if defined(YGUIADDONS_BUILDING_LIBRARY)
#define YGUIADDONS_EXPORT Q_DECL_EXPORT
#else
#define YGUIADDONS_EXPORT Q_DECL_IMPORT
#endif
