#pragma once

#include "ycoreaddons_export.h"

#include <QMetaType>
#include <QObject>
#include <QSharedDataPointer>
#include <QString>

class YAboutLicensePrivate;

// A licence an application or one of its components is under, told by a key of the
// enumeration below. QML reads `key`, `name` and `text`. Implicitly shared.
class YCOREADDONS_EXPORT YAboutLicense
{
    Q_GADGET
    Q_PROPERTY(YAboutLicense::LicenseKey key READ key CONSTANT FINAL)
    Q_PROPERTY(QString name READ name CONSTANT FINAL)
    Q_PROPERTY(QString text READ text CONSTANT FINAL)

public:
    enum LicenseKey {
        // No licence stated.
        Unknown = 0,
        GPL_V2 = 1,
        LGPL_V2 = 2,
        BSD_2_Clause = 3,
        Artistic = 4,
        MIT = 5,
        LGPL_V3 = 6,
        LGPL_V2_1 = 7,
        GPL_V3 = 8,
    };
    Q_ENUM(LicenseKey)

    // Unknown.
    YAboutLicense();
    // A key outside the enumeration counts as Unknown.
    explicit YAboutLicense(LicenseKey key);
    YAboutLicense(const YAboutLicense &other);
    YAboutLicense &operator=(const YAboutLicense &other);
    ~YAboutLicense();

    LicenseKey key() const;
    // A short name, such as "GNU LGPL v3"; empty for Unknown.
    QString name() const;
    // A few lines on the licence, with the address of its full text; empty for Unknown.
    QString text() const;

    bool operator==(const YAboutLicense &other) const;
    bool operator!=(const YAboutLicense &other) const { return !(*this == other); }

private:
    QSharedDataPointer<YAboutLicensePrivate> d;
};
