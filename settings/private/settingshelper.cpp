/*
 * Passes the Qt Quick Controls style name to QML, keeping no copy.
 */
#include "settingshelper.h"

#include <QQuickStyle>

SettingsHelper::SettingsHelper(QObject *parent)
    : QObject(parent)
{
}

SettingsHelper::~SettingsHelper() = default;

QString SettingsHelper::styleName() const
{
    return QQuickStyle::name();
}
