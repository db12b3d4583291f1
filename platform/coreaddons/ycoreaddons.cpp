/*
 * Returns the version macro's text, which must be a string literal.
 */
#include "ycoreaddons.h"

QString YCoreAddons::versionString()
{
    return QStringLiteral(YCOREADDONS_VERSION_STRING);
}
