#pragma once

#include <ykeysequencerecorder.h>

#include <QKeySequence>
#include <QQuickWindow>
#include <QString>
#include <QWindow>
#include <QtQml/qqmlregistration.h>

// The key-sequence row's recorder, which also tells whether a recorded sequence may be
// taken: one that a standard shortcut uses is not, unless the check is turned off.
class KeySequenceHelper : public YKeySequenceRecorder
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ShortcutTypes checkAgainstShortcutTypes READ checkAgainstShortcutTypes WRITE setCheckAgainstShortcutTypes NOTIFY checkAgainstShortcutTypesChanged FINAL)

public:
    enum ShortcutType {
        None = 0x00,
        StandardShortcuts = 0x01,
        // Kept and reported, but checks nothing: there is no service of global shortcuts.
        GlobalShortcuts = 0x02,
    };
    Q_DECLARE_FLAGS(ShortcutTypes, ShortcutType)
    Q_FLAG(ShortcutTypes)

    explicit KeySequenceHelper(QObject *parent = nullptr);
    ~KeySequenceHelper() override;

    ShortcutTypes checkAgainstShortcutTypes() const;
    void setCheckAgainstShortcutTypes(ShortcutTypes types);

    // Empty sequences always are; others unless a standard shortcut uses them and
    // checkAgainstShortcutTypes includes StandardShortcuts.
    Q_INVOKABLE bool isKeySequenceAvailable(const QKeySequence &keySequence) const;
    Q_INVOKABLE bool keySequenceIsEmpty(const QKeySequence &keySequence);
    Q_INVOKABLE QString keySequenceNativeText(const QKeySequence &keySequence);
    // The window that really renders `quickWindow` (the window itself unless it renders into
    // another), kept in native ownership.
    Q_INVOKABLE QWindow *renderWindow(QQuickWindow *quickWindow);

Q_SIGNALS:
    void checkAgainstShortcutTypesChanged();
    // For users that report conflicts themselves; this class reports them only through
    // isKeySequenceAvailable().
    void errorOccurred(const QString &title, const QString &message);
    void showStealStandardShortcutDialog(const QString &title, const QString &message, const QKeySequence &key);

private:
    ShortcutTypes m_checkAgainstShortcutTypes = ShortcutTypes(StandardShortcuts | GlobalShortcuts);
};

Q_DECLARE_OPERATORS_FOR_FLAGS(KeySequenceHelper::ShortcutTypes)
