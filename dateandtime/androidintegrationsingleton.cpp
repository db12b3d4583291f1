/*
 * Hands each QML engine the same static bridge, marked as C++-owned so that no engine's garbage
 * collector deletes it.
 */
#include "androidintegrationsingleton.h"

#include <QJSEngine>

VelmoraDateAndTime::AndroidIntegration *AndroidIntegrationSingleton::create(QQmlEngine *, QJSEngine *engine)
{
    VelmoraDateAndTime::AndroidIntegration *bridge = VelmoraDateAndTime::AndroidIntegration::instance();
    engine->setObjectOwnership(bridge, QJSEngine::CppOwnership);
    return bridge;
}
