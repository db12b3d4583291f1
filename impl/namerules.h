#pragma once

#include <QColor>
#include <QString>

// How a person's display name gives initials and a colour: the rules behind the components
// module's NameUtils, shared with the avatar so that it need not call out through QML.
namespace NameRules {

// One or two initials, upper-cased, or "" when the name gives none. Each initial is a whole
// character: a surrogate pair stays a pair.
QString initials(const QString &name);
// A colour of the palette of the application's Qt Quick Controls style, the same for the same
// name.
QColor color(const QString &name);
// Whether initials would say nothing about the name: empty, a number, or only in scripts whose
// letters do not make initials.
bool isUnsuitableForInitials(const QString &name);

}
