/*
 * Keeps the windows registered for an engine and gives JavaScript the first living one through
 * applicationWindow(). The registry is a child of the engine and is found again through a dynamic
 * property on it. Registering and unregistering compare window() before and after changing the
 * list to decide on windowChanged().
 */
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
    // The function reads registry.window anew on each call, so it follows a change of the main
    // window, and a binding that calls it depends on the property.
    QJSValue factory = engine->evaluate(QStringLiteral(
        "(function (registry) { return function applicationWindow() { return registry.window; }; })"));
    QQmlEngine::setObjectOwnership(registry, QQmlEngine::CppOwnership);
    QJSValue function = factory.call({engine->newQObject(registry)});
    engine->globalObject().setProperty(QStringLiteral("applicationWindow"), function);
    return registry;
}

QObject *WindowRegistry::window() const
{
    for (const QPointer<QObject> &window : m_windows) {
        if (window)
            return window;
    }
    return nullptr;
}

void WindowRegistry::registerWindow(QObject *window)
{
    if (!window || m_windows.contains(window))
        return;
    QObject *before = this->window();
    m_windows.append(window);
    connect(window, &QObject::destroyed, this, [this, window] { unregisterWindow(window); });
    if (before != this->window())
        Q_EMIT windowChanged();
}

void WindowRegistry::unregisterWindow(QObject *window)
{
    QObject *before = this->window();
    // Null entries go too: when destroyed() arrives, the QPointer to that window is already null
    // and no longer equals `window`.
    m_windows.removeIf([window](const QPointer<QObject> &entry) { return entry.isNull() || entry == window; });
    disconnect(window, &QObject::destroyed, this, nullptr);
    if (before != this->window())
        Q_EMIT windowChanged();
}
