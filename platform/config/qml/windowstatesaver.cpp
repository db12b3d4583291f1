#include "windowstatesaver.h"

#include <yconfiggroup.h>
#include <ysharedconfig.h>

#include <QCoreApplication>
#include <QPointer>
#include <QLoggingCategory>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWindow>

Q_LOGGING_CATEGORY(lcWindowStateSaver, "org.ovo.config.windowstatesaver")

namespace {
const char *const WidthKey = "Width";
const char *const HeightKey = "Height";
const char *const MaximizedKey = "Maximized";
} // namespace

class WindowStateSaverPrivate
{
public:
    QString groupName;
    QPointer<QWindow> window;
    YSharedConfig::Ptr config;
    bool restoreMaximized = false;

    YConfigGroup group() const { return YConfigGroup(config, groupName); }

    static QWindow *findWindow(QObject *object)
    {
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

    bool active() const { return window && config && !groupName.isEmpty(); }

    void restore()
    {
        if (!active())
            return;
        const YConfigGroup state = group();
        const int width = state.readEntry(WidthKey, 0);
        const int height = state.readEntry(HeightKey, 0);
        if (width > 0 && height > 0)
            window->resize(width, height);
        // A state set before the window is shown does not survive showing it.
        restoreMaximized = state.readEntry(MaximizedKey, false);
        applyPendingState();
    }

    void applyPendingState()
    {
        if (!restoreMaximized || !window || !window->isVisible())
            return;
        restoreMaximized = false;
        window->setWindowStates(window->windowStates() | Qt::WindowMaximized);
    }

    // A maximised or full-screen size is the screen's, not the user's choice: keep the last
    // normal size so that un-maximising after a restart gives it back.
    void saveSize()
    {
        if (!active() || window->windowStates() != Qt::WindowNoState)
            return;
        YConfigGroup state = group();
        state.writeEntry(WidthKey, window->width());
        state.writeEntry(HeightKey, window->height());
    }

    // A hidden window's state is the windowing system's business (hiding and destroying a
    // window reset it), not the user's choice.
    void saveState()
    {
        if (!active() || !window->isVisible())
            return;
        YConfigGroup state = group();
        state.writeEntry(MaximizedKey, window->windowStates().testFlag(Qt::WindowMaximized));
    }

    void sync()
    {
        if (config)
            config->sync();
    }
};

WindowStateSaver::WindowStateSaver(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<WindowStateSaverPrivate>())
{
}

WindowStateSaver::~WindowStateSaver()
{
    d->sync();
}

QString WindowStateSaver::configGroupName() const
{
    return d->groupName;
}

void WindowStateSaver::setConfigGroupName(const QString &name)
{
    if (d->groupName == name)
        return;
    d->groupName = name;
    Q_EMIT configGroupNameChanged();
}

void WindowStateSaver::classBegin()
{
}

void WindowStateSaver::componentComplete()
{
    d->window = WindowStateSaverPrivate::findWindow(parent());
    if (!d->window) {
        qCWarning(lcWindowStateSaver) << "WindowStateSaver is not inside a window; nothing is saved";
        return;
    }
    d->config = YSharedConfig::openConfig();
    d->restore();

    QWindow *window = d->window;
    connect(window, &QWindow::widthChanged, this, [this] { d->saveSize(); });
    connect(window, &QWindow::heightChanged, this, [this] { d->saveSize(); });
    connect(window, &QWindow::windowStateChanged, this, [this] {
        d->saveState();
        d->saveSize();
    });
    connect(window, &QWindow::visibleChanged, this, [this](bool visible) {
        if (visible)
            d->applyPendingState();
        else
            d->sync();
    });
    if (QCoreApplication *application = QCoreApplication::instance())
        connect(application, &QCoreApplication::aboutToQuit, this, [this] { d->sync(); });
}
