#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <yconfig.h>

class YConfigGroup;

// The remembered answers of message dialogs that offer "Do not show again": one boolean entry
// per question, under the question's name, in the given group of the configuration.
//
// Names must be constants of the application: a name that starts with ':' is written to the
// configuration shared by every application.
class MessageDialogHelper : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

    // Used instead of the application's shared configuration while set. Not owned: whoever
    // sets it keeps it alive until it is unset.
    Q_PROPERTY(YConfig *config READ config WRITE setConfig NOTIFY configChanged FINAL)

public:
    explicit MessageDialogHelper(QObject *parent = nullptr);

    YConfig *config() const;
    void setConfig(YConfig *config);

Q_SIGNALS:
    void configChanged();

public:
    // {"show": true} when the user is to be asked, else {"result": <stored answer>,
    // "show": false}.
    Q_INVOKABLE QJsonObject shouldBeShownTwoActions(const QString &dontShowAgainName, const QString &configGroupName);
    // False once a one-button dialog is not to be shown again.
    Q_INVOKABLE bool shouldBeShownContinue(const QString &dontShowAgainName, const QString &configGroupName);
    // An answer that cannot be written or synced is not kept, with a warning: the user is
    // asked again.
    Q_INVOKABLE void saveDontShowAgainTwoActions(const QString &dontShowAgainName, const QString &configGroupName, bool result);
    Q_INVOKABLE void saveDontShowAgainContinue(const QString &dontShowAgainName, const QString &configGroupName);

private:
    YConfigGroup group(const QString &name) const;
    void save(const QString &name, const QString &groupName, bool value);

    YConfig *m_config = nullptr;
};
