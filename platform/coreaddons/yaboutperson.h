#pragma once

#include "ycoreaddons_export.h"

#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>
#include <QUrl>

class YAboutPersonPrivate;

// An author, a credited helper or a translator of an application. QML reads `name`, `task`,
// `emailAddress`, `webAddress`, `ocsUsername` (the person's name in the maker's add-on store)
// and `avatarUrl`. Implicitly shared.
class YCOREADDONS_EXPORT YAboutPerson
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString task READ task CONSTANT FINAL)
    Q_PROPERTY(QString emailAddress READ emailAddress CONSTANT FINAL)
    Q_PROPERTY(QString webAddress READ webAddress CONSTANT FINAL)
    Q_PROPERTY(QString ocsUsername READ ocsUsername CONSTANT FINAL)
    Q_PROPERTY(QUrl avatarUrl READ avatarUrl CONSTANT FINAL)

public:
    YAboutPerson();
    explicit YAboutPerson(const QString &name, const QString &task = QString(),
                          const QString &emailAddress = QString(), const QString &webAddress = QString(),
                          const QString &ocsUsername = QString(), const QUrl &avatarUrl = QUrl());
    YAboutPerson(const YAboutPerson &other);
    YAboutPerson &operator=(const YAboutPerson &other);
    ~YAboutPerson();

    QString name() const;
    QString task() const;
    QString emailAddress() const;
    QString webAddress() const;
    QString ocsUsername() const;
    QUrl avatarUrl() const;

    bool operator==(const YAboutPerson &other) const;
    bool operator!=(const YAboutPerson &other) const { return !(*this == other); }

private:
    QSharedDataPointer<YAboutPersonPrivate> d;
};
