#pragma once

#include "yaboutlicense.h"
#include "ycoreaddons_export.h"

#include <QList>
#include <QMetaType>
#include <QSharedDataPointer>
#include <QString>

class YAboutComponentPrivate;

// A library or other part an application is built from, as its About page lists it. QML
// reads `name`, `description`, `version`, `webAddress` and `licenses`, the component's
// licence. Implicitly shared.
class YCOREADDONS_EXPORT YAboutComponent
{
    Q_GADGET
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString description READ description CONSTANT FINAL)
    Q_PROPERTY(QString version READ version CONSTANT FINAL)
    Q_PROPERTY(QString webAddress READ webAddress CONSTANT FINAL)
    Q_PROPERTY(YAboutLicense licenses READ license CONSTANT FINAL)

public:
    YAboutComponent();
    explicit YAboutComponent(const QString &name, const QString &description = QString(),
                             const QString &version = QString(), const QString &webAddress = QString(),
                             YAboutLicense::LicenseKey licenseKey = YAboutLicense::Unknown);
    YAboutComponent(const YAboutComponent &other);
    YAboutComponent &operator=(const YAboutComponent &other);
    ~YAboutComponent();

    QString name() const;
    QString description() const;
    QString version() const;
    QString webAddress() const;
    YAboutLicense license() const;

    bool operator==(const YAboutComponent &other) const;
    bool operator!=(const YAboutComponent &other) const { return !(*this == other); }

private:
    QSharedDataPointer<YAboutComponentPrivate> d;
};
