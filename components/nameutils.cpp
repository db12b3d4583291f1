/*
 * Forwards each call from QML unchanged to NameRules, which decides the result; names are neither
 * checked nor cached on the way.
 */
#include "nameutils.h"

#include <namerules.h>

NameUtils::NameUtils(QObject *parent)
    : QObject(parent)
{
}

NameUtils::~NameUtils() = default;

QString NameUtils::initialsFromString(const QString &name) const
{
    return NameRules::initials(name);
}

QColor NameUtils::colorsFromString(const QString &name) const
{
    return NameRules::color(name);
}

bool NameUtils::isStringUnsuitableForInitials(const QString &name) const
{
    return NameRules::isUnsuitableForInitials(name);
}
