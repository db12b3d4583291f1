#include "windowregistry.h"

#include <QJSValue>
#include <QQmlEngine>

namespace {
constexpr const char *kRegistryProperty = "_velmora_windowRegistry";
}

WindowRegistry::WindowRegistry(QQmlEngine *engine)
    : QObject(engine)
{
}

WindowRegistry *WindowRegistry::of(QQmlEngine *engine)
{
    return engine ? engine->property(kRegistryProperty).value<WindowRegistry *>() : nullptr;
}

WindowRegistry *WindowRegistry::install(QQmlEngine *engine)
{
    if (WindowRegistry *existing = of(engine))
        return existing;
    auto registry = new WindowRegistry(engine);
    engine->setProperty(kRegistryProperty, QVariant::fromValue(registry));
    QJSValue factory = engine->evaluate(QStringLiteral(
        "(function (registry) { return function applicationWindow() { return registry.window(); }; })"));
    QQmlEngine::setObjectOwnership(registry, QQmlEngine::CppOwnership);
    QJSValue function = factory.call({engine->newQObject(registry)});
    engine->globalObject().setProperty(QStringLiteral("applicationWindow"), function);
    return registry;
}

QObject *WindowRegistry::window() const
{
    return m_window;
}

void WindowRegistry::registerWindow(QObject *window)
{
    if (!m_window)
        m_window = window;
}
