/*
 * Keeps a component's texts and licence in one shared block, filled in by the constructor and with
 * no setters to change it afterwards. Copies only raise the reference count, and equality compares
 * the contents when two objects have separate blocks.
 */
#include "yaboutcomponent.h"

class YAboutComponentPrivate : public QSharedData
{
public:
    QString name;
    QString description;
    QString version;
    QString webAddress;
    YAboutLicense license;
};

// Allocates a block even for an empty component, so the getters can dereference d without a check.
YAboutComponent::YAboutComponent()
    : d(new YAboutComponentPrivate)
{
}

YAboutComponent::YAboutComponent(const QString &name, const QString &description, const QString &version,
                                 const QString &webAddress, YAboutLicense::LicenseKey licenseKey)
    : YAboutComponent()
{
    // The block is new and unshared, so these writes through d don't trigger a copy.
    d->name = name;
    d->description = description;
    d->version = version;
    d->webAddress = webAddress;
    d->license = YAboutLicense(licenseKey);
}

// Defined here because QSharedDataPointer needs the complete private class to copy or delete it.
YAboutComponent::YAboutComponent(const YAboutComponent &other) = default;
YAboutComponent &YAboutComponent::operator=(const YAboutComponent &other) = default;
YAboutComponent::~YAboutComponent() = default;

QString YAboutComponent::name() const
{
    return d->name;
}

QString YAboutComponent::description() const
{
    return d->description;
}

QString YAboutComponent::version() const
{
    return d->version;
}

QString YAboutComponent::webAddress() const
{
    return d->webAddress;
}

YAboutLicense YAboutComponent::license() const
{
    return d->license;
}

bool YAboutComponent::operator==(const YAboutComponent &other) const
{
    return d == other.d
        || (d->name == other.d->name && d->description == other.d->description
            && d->version == other.d->version && d->webAddress == other.d->webAddress
            && d->license == other.d->license);
}
