#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// What the settings modules need to know of the application: the name of its Qt Quick
// Controls style. One per QML engine, owned by it.
class SettingsHelper : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(Helper)
    QML_SINGLETON

    // QQuickStyle::name(), asked again at every read.
    Q_PROPERTY(QString styleName READ styleName CONSTANT FINAL)

public:
    explicit SettingsHelper(QObject *parent = nullptr);
    ~SettingsHelper() override;

    QString styleName() const;
};
