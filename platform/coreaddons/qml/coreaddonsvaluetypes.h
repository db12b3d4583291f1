#pragma once

// The library's value types and their lists, as QML reads them: a person's, a licence's or a
// component's members, and lists that views take as models.

#include <yaboutcomponent.h>
#include <yaboutlicense.h>
#include <yaboutperson.h>

#include <QList>
#include <QtQml/qqml.h>

struct YAboutLicenseForeign
{
    Q_GADGET
    QML_FOREIGN(YAboutLicense)
    QML_ANONYMOUS
};

struct YAboutPersonForeign
{
    Q_GADGET
    QML_FOREIGN(YAboutPerson)
    QML_ANONYMOUS
};

struct YAboutComponentForeign
{
    Q_GADGET
    QML_FOREIGN(YAboutComponent)
    QML_ANONYMOUS
};

struct YAboutLicenseListForeign
{
    Q_GADGET
    QML_FOREIGN(QList<YAboutLicense>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(YAboutLicense)
};

struct YAboutPersonListForeign
{
    Q_GADGET
    QML_FOREIGN(QList<YAboutPerson>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(YAboutPerson)
};

struct YAboutComponentListForeign
{
    Q_GADGET
    QML_FOREIGN(QList<YAboutComponent>)
    QML_ANONYMOUS
    QML_SEQUENTIAL_CONTAINER(YAboutComponent)
};
