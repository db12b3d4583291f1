#pragma once

#include <QIcon>
#include <QString>

// A theme with a few PNG icons ("document-open", "document-save"), so that icons made from
// theme names keep their names: without a theme that has the icon, QIcon::name() is empty.
inline void useTestIconTheme()
{
    QIcon::setThemeSearchPaths({QStringLiteral(VELMORA_SOURCE_DIR "/tests/support/icons")});
    QIcon::setThemeName(QStringLiteral("velmora-test"));
}
