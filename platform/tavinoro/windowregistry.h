#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QQmlEngine;

// Per engine, the main application window, handed out by the global applicationWindow().
// It lives on the engine's global object because the root context object belongs to the
// translation context.
class WindowRegistry : public QObject
{
    Q_OBJECT
    // Read as a property, not returned from an invokable: that would hand the window's
    // ownership to the JavaScript engine.
    Q_PROPERTY(QObject *window READ window NOTIFY windowChanged)

public:
    explicit WindowRegistry(QQmlEngine *engine);

    // Installs applicationWindow() on the engine once; later calls return the same registry.
    static WindowRegistry *install(QQmlEngine *engine);
    static WindowRegistry *of(QQmlEngine *engine);

    // The earliest registered window that still exists, or null.
    QObject *window() const;
    // The first window registered stays the main one while it exists; after it the next one
    // in order of registration takes over.
    void registerWindow(QObject *window);
    void unregisterWindow(QObject *window);

Q_SIGNALS:
    void windowChanged();

private:
    QList<QPointer<QObject>> m_windows;
};
