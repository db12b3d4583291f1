/*
 * Copies values out of the action or icon at each call and keeps no state.
 */
#include "helpersingleton.h"

HelperSingleton::HelperSingleton(QObject *parent)
    : QObject(parent)
{
}

HelperSingleton::~HelperSingleton() = default;

QList<QKeySequence> HelperSingleton::alternateShortcuts(QAction *action) const
{
    if (!action)
        return {};
    const QList<QKeySequence> shortcuts = action->shortcuts();
    // Ctrl+C and Ctrl+Ins give just Ctrl+Ins.
    return shortcuts.size() < 2 ? QList<QKeySequence>() : shortcuts.mid(1);
}

QString HelperSingleton::iconName(const QIcon &icon) const
{
    return icon.name();
}
