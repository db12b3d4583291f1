/*
 * Turns the application's font change event into a signal on one shared, lazily created object.
 */
#include "fontwatcher.h"

#include <QCoreApplication>
#include <QEvent>

FontWatcher *FontWatcher::instance()
{
    static FontWatcher *watcher = [] {
        // Runs once, so the application object has to exist at the first call for the filter to be
        // installed.
        auto w = new FontWatcher(QCoreApplication::instance());
        if (QCoreApplication::instance())
            QCoreApplication::instance()->installEventFilter(w);
        return w;
    }();
    return watcher;
}

bool FontWatcher::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == QCoreApplication::instance() && event->type() == QEvent::ApplicationFontChange)
        Q_EMIT fontChanged();
    return false;
}
