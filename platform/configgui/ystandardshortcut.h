#pragma once

#include "yconfiggui_export.h"

#include <QKeySequence>
#include <QList>

// The key sequences every application gives the same meaning, so that one application's
// shortcut editor can keep the user from taking them for something else. A fixed table, the
// same on every platform.
namespace YStandardShortcut {

enum StandardShortcut {
    AccelNone = 0,
    Open,
    New,
    Close,
    Save,
    Print,
    Quit,
    Undo,
    Redo,
    Cut,
    Copy,
    Paste,
    SelectAll,
    Deselect,
    Find,
    FindNext,
    FindPrev,
    Replace,
    ZoomIn,
    ZoomOut,
    Reload,
    FullScreen,
    Help,
    KeyBindings,
    Preferences,
    StandardShortcutCount,
};

// The sequences bound to `id`, the preferred one first; empty for AccelNone or an unknown id.
YCONFIGGUI_EXPORT QList<QKeySequence> shortcut(StandardShortcut id);

// The standard shortcut that `keySeq` is bound to, or AccelNone (also for an empty sequence).
YCONFIGGUI_EXPORT StandardShortcut find(const QKeySequence &keySeq);

} // namespace YStandardShortcut
