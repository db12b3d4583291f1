/*
 * Records key presses by filtering events, with a private class holding the state of one
 * recording. startRecording() saves and empties the current sequence, then installs the filter on
 * the window and the application. eventFilter() claims shortcut overrides and passes the window's
 * key events to keyPressed() and keyReleased(). Accepted keys go to addKey(), which publishes the
 * sequence so far and then finishes or starts the pause timer. Finishing and cancelling both go
 * through stop(), which removes the filters and clears the state before it emits
 * recordingChanged().
 */
#include "ykeysequencerecorder.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QLoggingCategory>
#include <QPointer>
#include <QTimer>

Q_LOGGING_CATEGORY(lcRecorder, "org.ovo.guiaddons.keysequencerecorder")

namespace {
// The most keys a QKeySequence holds. addKey() relies on it for its array and its four arguments.
constexpr int MaxKeys = 4;
constexpr int MultiKeyTimeout = 1000;
// Other modifier bits are dropped, so a key on the keypad is recorded without its keypad flag.
constexpr Qt::KeyboardModifiers ShortcutModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;

// A key added here must also suit modifierFor(), whose default is Meta, and modifierSequenceKey(),
// whose default is the key itself.
bool isModifierKey(int key)
{
    switch (key) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

// The one key a lone modifier is recorded as.
Qt::Key modifierSequenceKey(int key)
{
    switch (key) {
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return Qt::Key_Meta;
    case Qt::Key_AltGr:
        return Qt::Key_Alt;
    default:
        return Qt::Key(key);
    }
}
} // namespace

class YKeySequenceRecorderPrivate
{
public:
    explicit YKeySequenceRecorderPrivate(YKeySequenceRecorder *q)
        : q(q)
    {
        pauseTimer.setSingleShot(true);
        pauseTimer.setInterval(MultiKeyTimeout);
        QObject::connect(&pauseTimer, &QTimer::timeout, q, [this] { finish(); });
    }

    YKeySequenceRecorder *const q;
    QPointer<QWindow> window;
    QKeySequence currentKeySequence;
    // What cancelRecording() puts back.
    QKeySequence previousKeySequence;
    QList<QKeyCombination> keys;
    // The modifier key pressed since the last key, while it is the only one: a candidate for a
    // modifier-only sequence.
    int loneModifier = 0;
    bool recording = false;
    bool modifierOnlyAllowed = false;
    bool modifierlessAllowed = true;
    bool multiKeyShortcutsAllowed = false;
    QTimer pauseTimer;

    void setSequence(const QKeySequence &sequence)
    {
        if (currentKeySequence == sequence)
            return;
        currentKeySequence = sequence;
        Q_EMIT q->currentKeySequenceChanged();
    }

    void watch(QWindow *target)
    {
        if (target)
            target->installEventFilter(q);
    }

    void unwatch(QWindow *target)
    {
        if (target)
            target->removeEventFilter(q);
    }

    void stop()
    {
        pauseTimer.stop();
        // The window may already be destroyed; the pointer is then null, which unwatch() accepts.
        unwatch(window);
        qApp->removeEventFilter(q);
        recording = false;
        keys.clear();
        loneModifier = 0;
        Q_EMIT q->recordingChanged();
    }

    void finish()
    {
        // Copied first, because stop() emits recordingChanged() and a listener could change the
        // current sequence before it is delivered.
        const QKeySequence sequence = currentKeySequence;
        stop();
        Q_EMIT q->gotKeySequence(sequence);
    }

    void addKey(QKeyCombination combination)
    {
        keys.append(combination);
        // Places left at 0 mean no key: after Ctrl+K and Ctrl+D the last two stay 0. The index
        // stays in range because the fourth key finishes the recording, which empties the list.
        int combined[MaxKeys] = {0, 0, 0, 0};
        for (qsizetype i = 0; i < keys.size(); ++i)
            combined[i] = keys.at(i).toCombined();
        setSequence(QKeySequence(combined[0], combined[1], combined[2], combined[3]));
        if (!multiKeyShortcutsAllowed || keys.size() >= MaxKeys)
            finish();
        else
            pauseTimer.start();
    }

    void keyPressed(const QKeyEvent *event)
    {
        // A key held down must not fill the sequence with repeats of itself.
        if (event->isAutoRepeat())
            return;
        int key = event->key();
        Qt::KeyboardModifiers modifiers = event->modifiers() & ShortcutModifiers;
        // The key's own bit is taken out before looking for others, so it does not matter whether
        // the event includes it. Shift pressed while Ctrl is held leaves Ctrl, and the candidate
        // becomes 0.
        if (isModifierKey(key)) {
            // A second modifier makes it a chord, no longer a lone modifier.
            loneModifier = (modifiers & ~Qt::KeyboardModifiers(modifierFor(key))) ? 0 : key;
            // The user may hold a modifier for long before the next key; the sequence must not end
            // meanwhile. keyReleased() starts the pause again.
            pauseTimer.stop();
            return;
        }
        loneModifier = 0;
        if (key == 0 || key == Qt::Key_unknown)
            return;
        // Shift+Tab arrives as Backtab; it is stored as Tab with Shift.
        if (key == Qt::Key_Backtab) {
            key = Qt::Key_Tab;
            modifiers |= Qt::ShiftModifier;
        }
        // Shift alone does not count as a modifier here: with modifierless keys off, Shift+A is
        // passed over and Ctrl+A is taken. Only the first key is tested, so "Ctrl+K, D" remains
        // possible.
        if (keys.isEmpty() && !modifierlessAllowed && !(modifiers & ~Qt::KeyboardModifiers(Qt::ShiftModifier)))
            return;
        addKey(QKeyCombination(modifiers, Qt::Key(key)));
    }

    void keyReleased(const QKeyEvent *event)
    {
        if (event->isAutoRepeat())
            return;
        // A lone modifier counts only as the first entry and only once released, since until then
        // it may still become part of a chord. The left Super key is recorded as Meta.
        if (modifierOnlyAllowed && keys.isEmpty() && loneModifier != 0 && event->key() == loneModifier) {
            addKey(QKeyCombination(modifierSequenceKey(loneModifier)));
            return;
        }
        loneModifier = 0;
        // Makes up for the pause that keyPressed() stopped when a modifier went down. Releasing an
        // ordinary key restarts it too, so the pause runs from the last release.
        if (!keys.isEmpty() && multiKeyShortcutsAllowed)
            pauseTimer.start();
    }

    // The default stands for Meta, Super and Hyper, so this is meaningful only for keys that
    // isModifierKey() accepts.
    static Qt::KeyboardModifier modifierFor(int key)
    {
        switch (key) {
        case Qt::Key_Shift:
            return Qt::ShiftModifier;
        case Qt::Key_Control:
            return Qt::ControlModifier;
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
            return Qt::AltModifier;
        default:
            return Qt::MetaModifier;
        }
    }
};

YKeySequenceRecorder::YKeySequenceRecorder(QWindow *window, QObject *parent)
    : QObject(parent)
    , d(std::make_unique<YKeySequenceRecorderPrivate>(this))
{
    setWindow(window);
}

YKeySequenceRecorder::~YKeySequenceRecorder()
{
    // Does not use stop(), so no signal is emitted from an object being destroyed.
    if (d->recording) {
        d->unwatch(d->window);
        qApp->removeEventFilter(this);
    }
}

QWindow *YKeySequenceRecorder::window() const
{
    return d->window.data();
}

void YKeySequenceRecorder::setWindow(QWindow *window)
{
    if (d->window.data() == window)
        return;
    // Otherwise the old window's destruction would cancel a recording that has moved to the new
    // one.
    if (d->window)
        disconnect(d->window.data(), &QObject::destroyed, this, nullptr);
    // Must come before the pointer is replaced, while the old window is still known. The keys
    // recorded so far are kept.
    if (d->recording) {
        d->unwatch(d->window);
        d->watch(window);
    }
    d->window = window;
    if (window) {
        // Its key presses are gone with it: what was recorded so far is not a sequence.
        connect(window, &QObject::destroyed, this, [this] {
            if (d->recording)
                cancelRecording();
            Q_EMIT windowChanged();
        });
    }
    Q_EMIT windowChanged();
}

QKeySequence YKeySequenceRecorder::currentKeySequence() const
{
    return d->currentKeySequence;
}

void YKeySequenceRecorder::setCurrentKeySequence(const QKeySequence &sequence)
{
    // The key list of a running recording is left alone, so the next key recorded replaces what is
    // set here.
    d->setSequence(sequence);
}

bool YKeySequenceRecorder::isRecording() const
{
    return d->recording;
}

bool YKeySequenceRecorder::modifierOnlyAllowed() const
{
    return d->modifierOnlyAllowed;
}

void YKeySequenceRecorder::setModifierOnlyAllowed(bool allowed)
{
    if (d->modifierOnlyAllowed == allowed)
        return;
    d->modifierOnlyAllowed = allowed;
    Q_EMIT modifierOnlyAllowedChanged();
}

bool YKeySequenceRecorder::modifierlessAllowed() const
{
    return d->modifierlessAllowed;
}

void YKeySequenceRecorder::setModifierlessAllowed(bool allowed)
{
    if (d->modifierlessAllowed == allowed)
        return;
    d->modifierlessAllowed = allowed;
    Q_EMIT modifierlessAllowedChanged();
}

bool YKeySequenceRecorder::multiKeyShortcutsAllowed() const
{
    return d->multiKeyShortcutsAllowed;
}

void YKeySequenceRecorder::setMultiKeyShortcutsAllowed(bool allowed)
{
    if (d->multiKeyShortcutsAllowed == allowed)
        return;
    d->multiKeyShortcutsAllowed = allowed;
    Q_EMIT multiKeyShortcutsAllowedChanged();
}

int YKeySequenceRecorder::multiKeyTimeout()
{
    return MultiKeyTimeout;
}

void YKeySequenceRecorder::startRecording()
{
    if (d->recording)
        return;
    if (!d->window) {
        qCWarning(lcRecorder) << "Cannot record a key sequence without a window";
        return;
    }
    // Must be saved before the sequence is emptied below.
    d->previousKeySequence = d->currentKeySequence;
    d->keys.clear();
    d->loneModifier = 0;
    d->recording = true;
    d->watch(d->window);
    // Shortcut overrides go to the window's focus item, not to the window.
    qApp->installEventFilter(this);
    d->setSequence(QKeySequence());
    Q_EMIT recordingChanged();
}

void YKeySequenceRecorder::cancelRecording()
{
    if (!d->recording)
        return;
    // The partial sequence is still current while recordingChanged() goes out; the earlier one
    // returns just after.
    d->stop();
    d->setSequence(d->previousKeySequence);
}

bool YKeySequenceRecorder::eventFilter(QObject *watched, QEvent *event)
{
    if (!d->recording)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed for the recording, so that no shortcut of the application fires.
        if (QGuiApplication::focusWindow() == d->window.data() || watched == d->window.data()) {
            event->accept();
            return true;
        }
        break;
    case QEvent::KeyPress:
        // The application's filter sees events for other objects as well, so key events not meant
        // for the window pass through. It runs before the window's own filter, and returning true
        // ends delivery there, so one press is not counted twice.
        if (watched == d->window.data()) {
            d->keyPressed(static_cast<QKeyEvent *>(event));
            return true;
        }
        break;
    case QEvent::KeyRelease:
        if (watched == d->window.data()) {
            d->keyReleased(static_cast<QKeyEvent *>(event));
            return true;
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
