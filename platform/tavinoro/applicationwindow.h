#pragma once

#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>
#include <QtQuickTemplates2/private/qquickapplicationwindow_p.h>

#include <memory>

class AbstractApplicationWindowPrivate;

// The base of the framework's windows: the Controls overlay as a property, passive
// notifications, and the main-window registration behind the global applicationWindow().
class AbstractApplicationWindow : public QQuickApplicationWindow
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AbstractApplicationWindow)

    // The item popups of this window are shown in (Overlay.overlay of the window).
    Q_PROPERTY(QQuickItem *overlay READ overlay CONSTANT)

public:
    explicit AbstractApplicationWindow(QWindow *parent = nullptr);
    ~AbstractApplicationWindow() override;

    QQuickItem *overlay() const;

    // Shows `message` for a while at the bottom of the window, replacing a message already
    // shown. `timeout` is "short", "long", a duration in milliseconds, or omitted for the
    // default duration.
    Q_INVOKABLE void showPassiveNotification(const QString &message, const QVariant &timeout = QVariant());
    Q_INVOKABLE void hidePassiveNotification();

    // The duration in milliseconds that showPassiveNotification() gives a timeout argument.
    static int notificationDuration(const QVariant &timeout);

protected:
    void componentComplete() override;

private:
    std::unique_ptr<AbstractApplicationWindowPrivate> d;
};
