/*
 * Searches a fixed table both ways: shortcut() goes from an id to its key sequences, and find()
 * from a sequence back to the id. Both skip unused key slots. No sequence appears twice in the
 * table, which keeps the answer of find() unambiguous; a new row must preserve that.
 */
#include "ystandardshortcut.h"

#include <array>

namespace YStandardShortcut {

namespace {

// Fills an unused slot. It has to be spelt out, as a default-constructed QKeyCombination holds
// Qt::Key_unknown rather than 0.
constexpr QKeyCombination NoKeys = QKeyCombination::fromCombined(0);

struct Binding
{
    StandardShortcut id;
    QKeyCombination keys[2];
};

// Portable sequences, not QKeySequence::StandardKey: those follow the platform theme, and the
// table must mean the same wherever the configuration file travels.
const std::array<Binding, StandardShortcutCount - 1> &bindings()
{
    // One row for each id but AccelNone: StandardShortcutCount is 25, so 24 rows. An extra row
    // fails to compile, but a missing one leaves a row with the id AccelNone at the end.
    static const std::array<Binding, StandardShortcutCount - 1> table{{
        {Open, {Qt::CTRL | Qt::Key_O, NoKeys}},
        {New, {Qt::CTRL | Qt::Key_N, NoKeys}},
        {Close, {Qt::CTRL | Qt::Key_W, Qt::CTRL | Qt::Key_Escape}},
        {Save, {Qt::CTRL | Qt::Key_S, NoKeys}},
        {Print, {Qt::CTRL | Qt::Key_P, NoKeys}},
        {Quit, {Qt::CTRL | Qt::Key_Q, NoKeys}},
        {Undo, {Qt::CTRL | Qt::Key_Z, NoKeys}},
        {Redo, {Qt::CTRL | Qt::SHIFT | Qt::Key_Z, NoKeys}},
        {Cut, {Qt::CTRL | Qt::Key_X, Qt::SHIFT | Qt::Key_Delete}},
        {Copy, {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_Insert}},
        {Paste, {Qt::CTRL | Qt::Key_V, Qt::SHIFT | Qt::Key_Insert}},
        {SelectAll, {Qt::CTRL | Qt::Key_A, NoKeys}},
        {Deselect, {Qt::CTRL | Qt::SHIFT | Qt::Key_A, NoKeys}},
        {Find, {Qt::CTRL | Qt::Key_F, NoKeys}},
        {FindNext, {Qt::Key_F3, NoKeys}},
        {FindPrev, {Qt::SHIFT | Qt::Key_F3, NoKeys}},
        {Replace, {Qt::CTRL | Qt::Key_R, NoKeys}},
        {ZoomIn, {Qt::CTRL | Qt::Key_Plus, Qt::CTRL | Qt::Key_Equal}},
        {ZoomOut, {Qt::CTRL | Qt::Key_Minus, NoKeys}},
        {Reload, {Qt::Key_F5, NoKeys}},
        {FullScreen, {Qt::CTRL | Qt::SHIFT | Qt::Key_F, Qt::Key_F11}},
        {Help, {Qt::Key_F1, NoKeys}},
        {KeyBindings, {Qt::CTRL | Qt::ALT | Qt::Key_Comma, NoKeys}},
        {Preferences, {Qt::CTRL | Qt::SHIFT | Qt::Key_Comma, NoKeys}},
    }};
    return table;
}

} // namespace

QList<QKeySequence> shortcut(StandardShortcut id)
{
    QList<QKeySequence> sequences;
    for (const Binding &binding : bindings()) {
        if (binding.id != id)
            continue;
        // Keeps the slot order: Close gives Ctrl+W, then Ctrl+Esc, while Open gives Ctrl+O alone.
        for (const QKeyCombination &keys : binding.keys) {
            if (keys != NoKeys)
                sequences.append(QKeySequence(keys));
        }
        break;
    }
    return sequences;
}

StandardShortcut find(const QKeySequence &keySeq)
{
    if (keySeq.isEmpty())
        return AccelNone;
    for (const Binding &binding : bindings()) {
        for (const QKeyCombination &keys : binding.keys) {
            // Compares whole sequences: Ctrl+Insert finds Copy through its second slot, but a
            // two-step sequence ending in Ctrl+C finds nothing.
            if (keys != NoKeys && QKeySequence(keys) == keySeq)
                return binding.id;
        }
    }
    return AccelNone;
}

} // namespace YStandardShortcut
