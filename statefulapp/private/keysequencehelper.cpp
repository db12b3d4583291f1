/*
 * Extends the recorder with a check of recorded sequences against the standard shortcuts, and
 * finds the native window to record in. The flags decide whether isKeySequenceAvailable() looks
 * anything up; the remaining helpers keep no state.
 */
#include "keysequencehelper.h"

#include "statefulappprivatelogging.h"

#include <ystandardshortcut.h>

#include <QJSEngine>
#include <QQuickRenderControl>
#include <QQuickWindow>

namespace {
// QML and queued connections find the flags under the names the class gives them.
void registerShortcutTypes()
{
    qRegisterMetaType<KeySequenceHelper::ShortcutTypes>("KeySequenceHelper::ShortcutTypes");
    qRegisterMetaType<KeySequenceHelper::ShortcutType>("KeySequenceHelper::ShortcutType");
}
// Runs at load time, so the names are known before QML needs them.
Q_CONSTRUCTOR_FUNCTION(registerShortcutTypes)
} // namespace

KeySequenceHelper::KeySequenceHelper(QObject *parent)
    : YKeySequenceRecorder(nullptr, parent)
{
}

KeySequenceHelper::~KeySequenceHelper() = default;

KeySequenceHelper::ShortcutTypes KeySequenceHelper::checkAgainstShortcutTypes() const
{
    return m_checkAgainstShortcutTypes;
}

void KeySequenceHelper::setCheckAgainstShortcutTypes(ShortcutTypes types)
{
    if (m_checkAgainstShortcutTypes == types)
        return;
    m_checkAgainstShortcutTypes = types;
    Q_EMIT checkAgainstShortcutTypesChanged();
}

bool KeySequenceHelper::isKeySequenceAvailable(const QKeySequence &keySequence) const
{
    if (keySequence.isEmpty())
        return true;
    // The global flag alone checks nothing: 0x02 & 0x01 is 0, so the sequence is free. The
    // default, 0x03, goes on to the lookup.
    if (!(m_checkAgainstShortcutTypes & StandardShortcuts))
        return true;
    return YStandardShortcut::find(keySequence) == YStandardShortcut::AccelNone;
}

bool KeySequenceHelper::keySequenceIsEmpty(const QKeySequence &keySequence)
{
    return keySequence.isEmpty();
}

QString KeySequenceHelper::keySequenceNativeText(const QKeySequence &keySequence)
{
    return keySequence.toString(QKeySequence::NativeText);
}

QWindow *KeySequenceHelper::renderWindow(QQuickWindow *quickWindow)
{
    if (!quickWindow) {
        qCWarning(VELMORA_STATEFULAPP_PRIVATE) << "No window to record key sequences in";
        return nullptr;
    }
    // Null for a window that is not drawn through a render control; that window then serves
    // itself.
    QWindow *window = QQuickRenderControl::renderWindowFor(quickWindow);
    if (!window)
        window = quickWindow;
    // Handing the window to QML must not give QML the right to delete it.
    if (QJSEngine::objectOwnership(window) == QJSEngine::CppOwnership)
        QJSEngine::setObjectOwnership(window, QJSEngine::CppOwnership);
    // Setting the ownership it already has is no empty step: QML may adopt a parentless object
    // returned to it unless the ownership was set explicitly.
    return window;
}
