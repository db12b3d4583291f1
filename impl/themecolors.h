#pragma once

#include <QColor>
#include <QMetaMethod>

class QObject;

// The framework's attached Theme of an item, read through its meta-object: the framework is a
// plugin of its own, which native code of the library does not link.
namespace ThemeColors {

enum Role { Background, Highlight, Text };

// The Theme attached to `item`, made if `create`; null while the framework is not loaded.
QObject *theme(QObject *item, bool create);
QColor color(const QObject *theme, Role role);
// The Theme's signal for any change of its colours.
QMetaMethod changedSignal();

} // namespace ThemeColors
