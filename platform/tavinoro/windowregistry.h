#pragma once

#include <QObject>
#include <QPointer>

class QQmlEngine;

// Per engine, the main application window, handed out by the global applicationWindow().
// It lives on the engine's global object because the root context object belongs to the
// translation context.
class WindowRegistry : public QObject
{
    Q_OBJECT

public:
    explicit WindowRegistry(QQmlEngine *engine);

    // Installs applicationWindow() on the engine once; later calls return the same registry.
    static WindowRegistry *install(QQmlEngine *engine);
    static WindowRegistry *of(QQmlEngine *engine);

    Q_INVOKABLE QObject *window() const;
    // The first window registered stays the main one while it exists.
    void registerWindow(QObject *window);

private:
    QPointer<QObject> m_window;
};
