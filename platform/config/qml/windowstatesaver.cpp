/*
 * Ties a window's size and state signals to entries in a configuration group. componentComplete()
 * finds the window, opens the shared configuration and restores from it before connecting any
 * signal; until then active() is false, so restoring and saving return early. Changes go into the
 * shared configuration as they happen, while sync() runs when the window is hidden, the
 * application quits or the saver is destroyed.
 */
#include "windowstatesaver.h"

#include <yconfiggroup.h>

#include <QCoreApplication>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>

Q_LOGGING_CATEGORY(lcConfig, "org.ovo.config")

namespace {
const char *const WidthKey = "Width";
const char *const HeightKey = "Height";
const char *const MaximizedKey = "Maximized";

QWindow *findWindow(QObject *object)
{
    // Starts with the object itself and climbs its QObject parents; an item not yet in a window
    // lets the search go on.
    for (; object; object = object->parent()) {
        if (auto *window = qobject_cast<QWindow *>(object))
            return window;
        if (auto *item = qobject_cast<QQuickItem *>(object)) {
            if (item->window())
                return item->window();
        }
    }
    return nullptr;
}
} // namespace

WindowStateSaver::WindowStateSaver(QObject *parent)
    : QObject(parent)
{
}

WindowStateSaver::~WindowStateSaver()
{
    sync();
}

QString WindowStateSaver::configGroupName() const
{
    return m_groupName;
}

void WindowStateSaver::setConfigGroupName(const QString &name)
{
    if (m_groupName == name)
        return;
    // A name set after componentComplete() restores nothing; later saves go to the new group.
    m_groupName = name;
    Q_EMIT configGroupNameChanged();
}

YConfigGroup WindowStateSaver::group() const
{
    return YConfigGroup(m_config, m_groupName);
}

bool WindowStateSaver::active() const
{
    return m_window && m_config && !m_groupName.isEmpty();
}

void WindowStateSaver::restore()
{
    if (!active())
        return;
    const YConfigGroup state = group();
    const int width = state.readEntry(WidthKey, 0);
    const int height = state.readEntry(HeightKey, 0);
    // Both must be positive: a missing entry reads as 0, so a stored width of 800 without a height
    // leaves the window's size alone.
    if (width > 0 && height > 0)
        m_window->resize(width, height);
    // A state set before the window is shown does not survive showing it.
    m_restoreMaximized = state.readEntry(MaximizedKey, false);
    applyPendingState();
}

void WindowStateSaver::applyPendingState()
{
    if (!m_restoreMaximized || !m_window || !m_window->isVisible())
        return;
    // Cleared once used, so hiding and showing the window again does not maximise it a second
    // time.
    m_restoreMaximized = false;
    m_window->setWindowStates(m_window->windowStates() | Qt::WindowMaximized);
}

// A maximised or full-screen size is the screen's, not the user's choice: keep the last
// normal size so that un-maximising after a restart gives it back.
void WindowStateSaver::saveSize()
{
    if (!active() || m_window->windowStates() != Qt::WindowNoState)
        return;
    YConfigGroup state = group();
    state.writeEntry(WidthKey, m_window->width());
    state.writeEntry(HeightKey, m_window->height());
}

// A hidden window's state is the windowing system's business (hiding and destroying a
// window reset it), not the user's choice.
void WindowStateSaver::saveState()
{
    if (!active() || !m_window->isVisible())
        return;
    YConfigGroup state = group();
    state.writeEntry(MaximizedKey, m_window->windowStates().testFlag(Qt::WindowMaximized));
}

void WindowStateSaver::sync()
{
    if (m_config)
        m_config->sync();
}

void WindowStateSaver::classBegin()
{
}

void WindowStateSaver::componentComplete()
{
    m_window = findWindow(parent());
    if (!m_window) {
        qCWarning(lcConfig) << "WindowStateSaver is not inside a window; nothing is saved";
        return;
    }
    m_config = YSharedConfig::openConfig();
    // Comes before the connections, so the restoring resize is not written back through
    // saveSize().
    restore();

    QWindow *window = m_window;
    connect(window, &QWindow::widthChanged, this, &WindowStateSaver::saveSize);
    connect(window, &QWindow::heightChanged, this, &WindowStateSaver::saveSize);
    // A resize reported while the window still counted as maximised was skipped by saveSize(), so
    // the size is taken again after the state changes.
    connect(window, &QWindow::windowStateChanged, this, [this] {
        saveState();
        saveSize();
    });
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            applyPendingState();
        else
            sync();
    });
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, &WindowStateSaver::sync);
}
