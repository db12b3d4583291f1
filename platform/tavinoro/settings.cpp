/*
 * Holds one process-wide set of form factor switches and a window icon string, reached from C++
 * through instance() and from QML through create(). The switches start from environment variables,
 * read whenever the private class is constructed. A setter ignores an equal value and stores a new
 * one before emitting, so handlers read the current state.
 */
#include "settings.h"

#include <QCoreApplication>
#include <QJSEngine>

namespace {
// An unset variable reads as empty and gives false; " True " gives true after trimming and
// lowering, "yes" gives false.
bool envFlag(const char *name)
{
    const QByteArray value = qgetenv(name).trimmed().toLower();
    return value == "1" || value == "true";
}
}

class SettingsPrivate
{
public:
    bool isMobile = envFlag("TAVINORO_MOBILE");
    bool tabletMode = envFlag("TAVINORO_TABLET_MODE");
    bool hasTransientTouchInput = envFlag("TAVINORO_TOUCH");
    QString applicationWindowIcon;
};

Settings::Settings(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<SettingsPrivate>())
{
}

Settings::~Settings() = default;

Settings *Settings::instance()
{
    static Settings *settings = new Settings(QCoreApplication::instance());
    return settings;
}

Settings *Settings::create(QQmlEngine *, QJSEngine *)
{
    Settings *settings = instance();
    // The object is shared between engines, so none of them may delete it when it goes down.
    QJSEngine::setObjectOwnership(settings, QJSEngine::CppOwnership);
    return settings;
}

bool Settings::isMobile() const { return d->isMobile; }
bool Settings::tabletMode() const { return d->tabletMode; }
bool Settings::hasTransientTouchInput() const { return d->hasTransientTouchInput; }
QString Settings::applicationWindowIcon() const { return d->applicationWindowIcon; }

void Settings::setIsMobile(bool value)
{
    if (d->isMobile == value)
        return;
    d->isMobile = value;
    Q_EMIT isMobileChanged();
}

void Settings::setTabletMode(bool value)
{
    if (d->tabletMode == value)
        return;
    d->tabletMode = value;
    Q_EMIT tabletModeChanged();
}

void Settings::setHasTransientTouchInput(bool value)
{
    if (d->hasTransientTouchInput == value)
        return;
    d->hasTransientTouchInput = value;
    Q_EMIT hasTransientTouchInputChanged();
}

void Settings::setApplicationWindowIcon(const QString &value)
{
    if (d->applicationWindowIcon == value)
        return;
    d->applicationWindowIcon = value;
    Q_EMIT applicationWindowIconChanged();
}

void Settings::reset()
{
    // A fresh private object reads the environment again; the setters then announce only the
    // values that differ.
    const SettingsPrivate defaults;
    setIsMobile(defaults.isMobile);
    setTabletMode(defaults.tabletMode);
    setHasTransientTouchInput(defaults.hasTransientTouchInput);
    setApplicationWindowIcon(defaults.applicationWindowIcon);
}
