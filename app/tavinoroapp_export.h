/*
 * Exports marked symbols while building the library, imports them elsewhere.
 */
#pragma once

#include <QtCore/qglobal.h>

#if defined(TAVINOROAPP_BUILDING_LIBRARY)
#define TAVINOROAPP_EXPORT Q_DECL_EXPORT
#else
#define TAVINOROAPP_EXPORT Q_DECL_IMPORT
#endif
