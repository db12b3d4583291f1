/*
 * Looks for sandbox marks in the environment and file system; a variable set to nothing still
 * counts.
 */
#include "ysandbox.h"

#include <QFileInfo>
#include <QString>

bool YSandbox::isFlatpak()
{
    return qEnvironmentVariableIsSet("FLATPAK_ID") || QFileInfo::exists(QStringLiteral("/.flatpak-info"));
}

bool YSandbox::isSnap()
{
    return qEnvironmentVariableIsSet("SNAP");
}
