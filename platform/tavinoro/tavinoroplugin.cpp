/*
 * Installs the framework's engine-wide helpers and icon fallbacks for each engine that initializes
 * the plugin.
 */
#include "tavinoroplugin.h"

#include "icon.h"
#include "translationfallback.h"
#include "windowregistry.h"

extern void qml_register_types_org_ovo_tavinoro();

TavinoroPlugin::TavinoroPlugin(QObject *parent)
    : QQmlEngineExtensionPlugin(parent)
{
    // A volatile reference isn't optimized away, so the registration code stays linked.
    volatile auto registration = &qml_register_types_org_ovo_tavinoro;
    Q_UNUSED(registration)
}

void TavinoroPlugin::initializeEngine(QQmlEngine *engine, const char *)
{
    WindowRegistry::install(engine);
    TranslationFallback::install(engine);
    Icon::installThemeFallbacks();
}
