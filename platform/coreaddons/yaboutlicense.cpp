/*
 * Turns a licence key into the short name and the notice shown for it, with one constant table as
 * the source of both. An object stores just the key. The constructor admits a key only if it is
 * Unknown or the table has a row for it, and the accessors look the row up again at each call,
 * giving empty strings when there is none.
 */
#include "yaboutlicense.h"

#include "ycoreaddonslogging_p.h"

class YAboutLicensePrivate : public QSharedData
{
public:
    YAboutLicense::LicenseKey key = YAboutLicense::Unknown;
};

namespace {
struct LicenseDescription
{
    YAboutLicense::LicenseKey key;
    const char *name;
    const char *fullName;
    const char *address;
};

// A key added to the enumeration needs a row here as well, or the constructor rejects it and the
// object stays Unknown. The order of rows is free, since describe() compares keys and does not
// index.
constexpr LicenseDescription kLicenses[] = {
    {YAboutLicense::GPL_V2, "GPL v2", "the GNU General Public License, version 2",
     "https://www.gnu.org/licenses/old-licenses/gpl-2.0.html"},
    {YAboutLicense::LGPL_V2, "LGPL v2", "the GNU Library General Public License, version 2",
     "https://www.gnu.org/licenses/old-licenses/lgpl-2.0.html"},
    {YAboutLicense::BSD_2_Clause, "BSD License", "the two-clause BSD License",
     "https://opensource.org/license/bsd-2-clause"},
    {YAboutLicense::Artistic, "Artistic License", "the Artistic License, version 2.0",
     "https://opensource.org/license/artistic-2-0"},
    {YAboutLicense::MIT, "MIT License", "the MIT License", "https://opensource.org/license/mit"},
    {YAboutLicense::LGPL_V3, "LGPL v3", "the GNU Lesser General Public License, version 3",
     "https://www.gnu.org/licenses/lgpl-3.0.html"},
    {YAboutLicense::LGPL_V2_1, "LGPL v2.1", "the GNU Lesser General Public License, version 2.1",
     "https://www.gnu.org/licenses/old-licenses/lgpl-2.1.html"},
    {YAboutLicense::GPL_V3, "GPL v3", "the GNU General Public License, version 3",
     "https://www.gnu.org/licenses/gpl-3.0.html"},
};

// The result points into the static table, so it stays valid and must not be freed. Null for
// Unknown, which has no row.
const LicenseDescription *describe(YAboutLicense::LicenseKey key)
{
    for (const LicenseDescription &license : kLicenses) {
        if (license.key == key)
            return &license;
    }
    return nullptr;
}
} // namespace

YAboutLicense::YAboutLicense()
    : d(new YAboutLicensePrivate)
{
}

YAboutLicense::YAboutLicense(LicenseKey key)
    : YAboutLicense()
{
    // Unknown has no row either, but is legitimate and passes without a warning. A value such as
    // 42, cast to the enumeration, is logged and leaves the Unknown set by the delegated
    // constructor.
    if (key != Unknown && !describe(key)) {
        qCWarning(lcCoreAddons) << "Unknown licence key" << int(key) << "- no licence is stated";
        return;
    }
    d->key = key;
}

// Defaulted here and not in the header, because QSharedDataPointer needs the complete private
// class to copy or destroy it.
YAboutLicense::YAboutLicense(const YAboutLicense &other) = default;
YAboutLicense &YAboutLicense::operator=(const YAboutLicense &other) = default;
YAboutLicense::~YAboutLicense() = default;

YAboutLicense::LicenseKey YAboutLicense::key() const
{
    return d->key;
}

QString YAboutLicense::name() const
{
    const LicenseDescription *license = describe(d->key);
    return license ? QString::fromLatin1(license->name) : QString();
}

QString YAboutLicense::text() const
{
    const LicenseDescription *license = describe(d->key);
    if (!license)
        return QString();
    // The two-argument arg() fills both places in one pass. For MIT the first line reads
    // "Distributed under the terms of the MIT License."
    return QStringLiteral("Distributed under the terms of %1.\n\n"
                          "The full text of the licence is at %2")
        .arg(QLatin1String(license->fullName), QLatin1String(license->address));
}

bool YAboutLicense::operator==(const YAboutLicense &other) const
{
    return d->key == other.d->key;
}
