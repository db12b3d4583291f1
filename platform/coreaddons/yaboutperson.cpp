/*
 * Keeps the details of one person as plain values, filled in by the constructor and handed back
 * unchanged by the accessors. Nothing is parsed or checked, so an address may be empty or
 * malformed. Copies share one private object, which the comparison uses as a shortcut.
 */
#include "yaboutperson.h"

class YAboutPersonPrivate : public QSharedData
{
public:
    QString name;
    QString task;
    QString emailAddress;
    QString webAddress;
    QString ocsUsername;
    QUrl avatarUrl;
};

YAboutPerson::YAboutPerson()
    : d(new YAboutPersonPrivate)
{
}

YAboutPerson::YAboutPerson(const QString &name, const QString &task, const QString &emailAddress,
                           const QString &webAddress, const QString &ocsUsername, const QUrl &avatarUrl)
    : YAboutPerson()
{
    d->name = name;
    d->task = task;
    d->emailAddress = emailAddress;
    d->webAddress = webAddress;
    d->ocsUsername = ocsUsername;
    d->avatarUrl = avatarUrl;
}

// These need the complete private class, which the header only declares.
YAboutPerson::YAboutPerson(const YAboutPerson &other) = default;
YAboutPerson &YAboutPerson::operator=(const YAboutPerson &other) = default;
YAboutPerson::~YAboutPerson() = default;

QString YAboutPerson::name() const
{
    return d->name;
}

QString YAboutPerson::task() const
{
    return d->task;
}

QString YAboutPerson::emailAddress() const
{
    return d->emailAddress;
}

QString YAboutPerson::webAddress() const
{
    return d->webAddress;
}

QString YAboutPerson::ocsUsername() const
{
    return d->ocsUsername;
}

QUrl YAboutPerson::avatarUrl() const
{
    return d->avatarUrl;
}

bool YAboutPerson::operator==(const YAboutPerson &other) const
{
    // Copies that still share their data are equal without a look at the fields. Persons built
    // separately are compared field by field, so a new field must be added here too.
    return d == other.d
        || (d->name == other.d->name && d->task == other.d->task && d->emailAddress == other.d->emailAddress
            && d->webAddress == other.d->webAddress && d->ocsUsername == other.d->ocsUsername
            && d->avatarUrl == other.d->avatarUrl);
}
