/*
 * Looks up and stores remembered dialog answers, one configuration entry per question name.
 * Lookups and saves both go through group(), which picks the configuration set by setConfig() or
 * else the shared one, so a new configuration takes effect on the next call. Both public save
 * methods end in save(), which syncs at once and takes the entry back when the sync fails. An
 * empty name is never stored, and its lookups answer that the dialog is to be shown.
 */
#include "messagedialoghelper.h"

#include "componentslogging.h"

#include <yconfiggroup.h>
#include <ysharedconfig.h>

MessageDialogHelper::MessageDialogHelper(QObject *parent)
    : QObject(parent)
{
}

YConfigGroup MessageDialogHelper::group(const QString &name) const
{
    if (m_config)
        return YConfigGroup(m_config, name);
    // The group keeps the shared configuration open while it is used.
    return YConfigGroup(YSharedConfig::openConfig(QString(), YConfig::FullConfig,
                                                  QStandardPaths::GenericConfigLocation),
                        name);
}

void MessageDialogHelper::save(const QString &name, const QString &groupName, bool value)
{
    if (name.isEmpty()) {
        qCWarning(VELMORA_COMPONENTS) << "Cannot remember an answer without a name, in group" << groupName;
        return;
    }
    // The empty check above makes front() valid. ":ask" is written with Persistent and Global,
    // "ask" with Persistent alone; the colon stays in the key, so lookups must pass it too.
    const YConfigBase::WriteConfigFlags flags = name.front() == u':'
        ? YConfigBase::WriteConfigFlags(YConfigBase::Persistent | YConfigBase::Global)
        : YConfigBase::WriteConfigFlags(YConfigBase::Persistent);
    const QByteArray key = name.toUtf8();

    YConfigGroup group = this->group(groupName);
    // Both are read before writeEntry() replaces the entry. hadEntry tells a missing entry from
    // one stored as empty text, which previous alone cannot.
    const bool hadEntry = group.hasKey(key.constData());
    const QString previous = group.readEntry(key.constData(), QString());

    // An entry the configuration refuses is not written, with a warning of its own.
    group.writeEntry(key.constData(), value, flags);
    if (group.sync())
        return;

    // Not stored: take the answer back, so that neither this session nor a later sync of
    // the same configuration replays it.
    qCWarning(VELMORA_COMPONENTS) << "The answer to" << name << "in group" << groupName
                                  << "could not be saved; the question will be asked again";
    if (hadEntry)
        group.writeEntry(key.constData(), previous, flags);
    else
        group.deleteEntry(key.constData(), flags);
}

YConfig *MessageDialogHelper::config() const
{
    return m_config;
}

void MessageDialogHelper::setConfig(YConfig *config)
{
    if (m_config == config)
        return;
    m_config = config;
    Q_EMIT configChanged();
}

QJsonObject MessageDialogHelper::shouldBeShownTwoActions(const QString &dontShowAgainName, const QString &configGroupName)
{
    if (dontShowAgainName.isEmpty())
        return QJsonObject{{QStringLiteral("show"), true}};
    // Read as text so that a missing entry differs from a stored false. "Yes" and "TRUE" match
    // after lowering; any other text, such as "1", asks again.
    const QString answer = group(configGroupName).readEntry(dontShowAgainName, QString()).toLower();
    if (answer == u"yes" || answer == u"true")
        return QJsonObject{{QStringLiteral("result"), true}, {QStringLiteral("show"), false}};
    if (answer == u"no" || answer == u"false")
        return QJsonObject{{QStringLiteral("result"), false}, {QStringLiteral("show"), false}};
    return QJsonObject{{QStringLiteral("show"), true}};
}

bool MessageDialogHelper::shouldBeShownContinue(const QString &dontShowAgainName, const QString &configGroupName)
{
    if (dontShowAgainName.isEmpty())
        return true;
    return group(configGroupName).readEntry(dontShowAgainName.toUtf8().constData(), true);
}

void MessageDialogHelper::saveDontShowAgainTwoActions(const QString &dontShowAgainName, const QString &configGroupName, bool result)
{
    save(dontShowAgainName, configGroupName, result);
}

void MessageDialogHelper::saveDontShowAgainContinue(const QString &dontShowAgainName, const QString &configGroupName)
{
    // The entry means "show it again", as shouldBeShownContinue() reads it with true as its
    // default, so false silences the dialog.
    save(dontShowAgainName, configGroupName, false);
}
