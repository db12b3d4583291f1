#pragma once

#include <QQmlEngineExtensionPlugin>

// Hand-written so that every engine that imports the framework gets applicationWindow(), and
// stand-ins for the translation calls while it has no translation context.
class TavinoroPlugin : public QQmlEngineExtensionPlugin
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QQmlEngineExtensionInterface_iid)

public:
    explicit TavinoroPlugin(QObject *parent = nullptr);
    void initializeEngine(QQmlEngine *engine, const char *uri) override;
};
