#pragma once

#include "yconfiggui_export.h"

#include <QAction>
#include <QObject>
#include <QString>

// The actions every application has, made the same way everywhere: the same object name (the
// name an action collection stores the user's shortcuts under), text, icon and shortcuts. The
// shortcuts are the action's defaults too: they are kept in its "defaultShortcuts" property,
// which action collections and shortcut editors reset to.
namespace YStandardActions {

// The numbers are part of the interface: applications store and pass them.
enum StandardAction {
    ActionNone = 0,
    Quit = 11,
    KeyBindings = 50,
    Preferences = 51,
};

// The object name of the action for `id`; empty for an id this library has no action for.
YCONFIGGUI_EXPORT QString name(StandardAction id);

// A new action for `id`, owned by `parent`; null, with a warning, for an id this library has
// no action for.
YCONFIGGUI_EXPORT QAction *create(StandardAction id, QObject *parent);

// The same, with the action's triggered() connected to `slot` of `receiver`.
template<typename Receiver, typename Slot>
inline QAction *create(StandardAction id, const Receiver *receiver, Slot slot, QObject *parent)
{
    QAction *action = create(id, parent);
    if (action)
        QObject::connect(action, &QAction::triggered, receiver, slot);
    return action;
}

} // namespace YStandardActions
