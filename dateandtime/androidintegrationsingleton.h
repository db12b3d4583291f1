#pragma once

#include "androidintegration.h"

#include <QtQml/qqml.h>

class QJSEngine;
class QQmlEngine;

// Exposes the process-wide bridge to QML. Every engine gets the same object and none owns it.
struct AndroidIntegrationSingleton
{
    Q_GADGET
    QML_FOREIGN(VelmoraDateAndTime::AndroidIntegration)
    QML_NAMED_ELEMENT(AndroidIntegration)
    QML_SINGLETON

public:
    static VelmoraDateAndTime::AndroidIntegration *create(QQmlEngine *, QJSEngine *engine);
};
