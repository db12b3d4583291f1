/*
 * Gives a window a passing notification and enters the window in the WindowRegistry of its QML
 * engine. The popup is created from QML at the first message and then reused:
 * showPassiveNotification() works out the duration, sets the text, opens the popup and starts the
 * timer, which ends in hidePassiveNotification(). Registration happens in componentComplete() and
 * is undone in the destructor.
 */
#include "applicationwindow.h"

#include "tavinorologging.h"
#include "windowregistry.h"

#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QTimer>
#include <QtQuickTemplates2/private/qquickoverlay_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>

namespace {
constexpr int kDefaultDuration = 3000;
constexpr int kShortDuration = 2000;
constexpr int kLongDuration = 5000;
const char kNotificationUrl[] = "qrc:/qt/qml/org/ovo/tavinoro/private/PassiveNotificationPopup.qml";
}

class AbstractApplicationWindowPrivate
{
public:
    // Turns null if the popup is deleted elsewhere, and the next message then creates a new one.
    QPointer<QQuickPopup> notification;
    QTimer notificationTimer;
    bool notificationFailed = false;

    QQuickPopup *createNotification(AbstractApplicationWindow *window);
};

QQuickPopup *AbstractApplicationWindowPrivate::createNotification(AbstractApplicationWindow *window)
{
    QQmlEngine *engine = qmlEngine(window);
    // A missing engine does not set notificationFailed, so a later call tries again.
    if (!engine || notificationFailed)
        return nullptr;
    QQmlComponent component(engine, QUrl(QString::fromLatin1(kNotificationUrl)));
    QObject *object = component.create(qmlContext(window));
    auto popup = qobject_cast<QQuickPopup *>(object);
    if (!popup) {
        // Reported once: every later call would fail the same way.
        notificationFailed = true;
        qCWarning(lcTavinoro) << "Cannot create the passive notification:" << component.errors();
        delete object;
        return nullptr;
    }
    // The QObject parent governs the popup's lifetime, the parent item where it is shown.
    popup->setParent(window);
    popup->setParentItem(window->overlay());
    return popup;
}

AbstractApplicationWindow::AbstractApplicationWindow(QWindow *parent)
    : QQuickApplicationWindow(parent)
    , d(std::make_unique<AbstractApplicationWindowPrivate>())
{
    d->notificationTimer.setSingleShot(true);
    connect(&d->notificationTimer, &QTimer::timeout, this, &AbstractApplicationWindow::hidePassiveNotification);
}

AbstractApplicationWindow::~AbstractApplicationWindow()
{
    // Looks for a registry without installing one, as there is nothing to remove if the engine has
    // none.
    if (WindowRegistry *registry = WindowRegistry::of(qmlEngine(this)))
        registry->unregisterWindow(this);
}

QQuickItem *AbstractApplicationWindow::overlay() const
{
    return QQuickOverlay::overlay(const_cast<AbstractApplicationWindow *>(this));
}

int AbstractApplicationWindow::notificationDuration(const QVariant &timeout)
{
    if (!timeout.isValid() || timeout.isNull())
        return kDefaultDuration;
    if (timeout.typeId() == QMetaType::QString) {
        const QString name = timeout.toString();
        if (name == QLatin1String("short"))
            return kShortDuration;
        if (name == QLatin1String("long"))
            return kLongDuration;
    }
    bool ok = false;
    // Strings other than the two names get here too, so "1500" means 1500 ms. Zero, negative
    // numbers and other text end in the warning and the default.
    const double milliseconds = timeout.toDouble(&ok);
    if (ok && milliseconds > 0)
        return qRound(milliseconds);
    qCWarning(lcTavinoro) << "Unknown notification timeout" << timeout << "- using the default";
    return kDefaultDuration;
}

void AbstractApplicationWindow::showPassiveNotification(const QString &message, const QVariant &timeout)
{
    const int duration = notificationDuration(timeout);
    if (!d->notification)
        d->notification = d->createNotification(this);
    if (!d->notification)
        return;
    d->notification->setProperty("text", message);
    d->notification->open();
    // Starting a running timer restarts it, so the newest message sets the end: after a "long" one
    // at 0 ms, a "short" one at 1000 ms closes the popup at 3000 ms.
    d->notificationTimer.start(duration);
}

void AbstractApplicationWindow::hidePassiveNotification()
{
    d->notificationTimer.stop();
    if (d->notification)
        d->notification->close();
}

void AbstractApplicationWindow::componentComplete()
{
    QQuickApplicationWindow::componentComplete();
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return;
    WindowRegistry *registry = WindowRegistry::of(engine);
    // A registry is installed just when the engine has none yet, so windows of one engine can
    // share it.
    if (!registry)
        registry = WindowRegistry::install(engine);
    registry->registerWindow(this);
}
