/*
 * Stores what the application says about itself and provides the process-wide copy that others
 * read. setApplicationData() replaces that copy and then has the notifier emit; applicationData()
 * returns it, or builds a substitute from QCoreApplication while nothing is set. Setters detach
 * from a shared block before writing, so changing a returned value doesn't affect the stored one
 * until it is set again.
 */
#include "yaboutdata.h"

#include <QCoreApplication>
#include <QVariant>

#include <optional>

class YAboutDataPrivate : public QSharedData
{
public:
    QString componentName;
    QString displayName;
    QString productName;
    QString version;
    QString shortDescription;
    QString copyrightStatement;
    QString otherText;
    QString homepage;
    QString bugAddress;
    QString organizationDomain;
    QString desktopFileName;
    QString programIconName;

    // Compares the raw fields: an empty product name and one equal to the component name differ
    // here, although productName() returns the same for both. A new field has to be added, or
    // setApplicationData() will ignore a change in it alone.
    bool operator==(const YAboutDataPrivate &other) const
    {
        return componentName == other.componentName && displayName == other.displayName
            && productName == other.productName && version == other.version
            && shortDescription == other.shortDescription
            && copyrightStatement == other.copyrightStatement && otherText == other.otherText
            && homepage == other.homepage && bugAddress == other.bugAddress
            && organizationDomain == other.organizationDomain
            && desktopFileName == other.desktopFileName && programIconName == other.programIconName;
    }
};

namespace {
// Set and read on the GUI thread only, like the rest of the application's start-up state.
std::optional<YAboutData> &storedApplicationData()
{
    // An empty optional means never set. Data that was set but is blank counts as set and is
    // returned as it is.
    static std::optional<YAboutData> data;
    return data;
}

// QGuiApplication's names without linking Qt Gui: they are properties of its instance.
QString applicationProperty(const char *name)
{
    const QCoreApplication *application = QCoreApplication::instance();
    // A plain QCoreApplication lacks these properties; the invalid QVariant then converts to an
    // empty string.
    return application ? application->property(name).toString() : QString();
}
} // namespace

YAboutData::YAboutData()
    : d(new YAboutDataPrivate)
{
}

YAboutData::YAboutData(const QString &componentName, const QString &displayName, const QString &version)
    : YAboutData()
{
    d->componentName = componentName;
    d->displayName = displayName;
    d->version = version;
}

// No move operations are declared, so std::move() copies and d is never left null.
YAboutData::YAboutData(const YAboutData &other) = default;
YAboutData &YAboutData::operator=(const YAboutData &other) = default;
YAboutData::~YAboutData() = default;

// The getter's name is also the field's. In the setter, which isn't const, d-> detaches from other
// copies before writing; returning *this lets calls be chained.
#define YABOUTDATA_FIELD(getter, setter)                                                           \
    QString YAboutData::getter() const                                                             \
    {                                                                                              \
        return d->getter;                                                                          \
    }                                                                                              \
    YAboutData &YAboutData::setter(const QString &value)                                           \
    {                                                                                              \
        d->getter = value;                                                                         \
        return *this;                                                                              \
    }

YABOUTDATA_FIELD(componentName, setComponentName)
YABOUTDATA_FIELD(displayName, setDisplayName)
YABOUTDATA_FIELD(version, setVersion)
YABOUTDATA_FIELD(shortDescription, setShortDescription)
YABOUTDATA_FIELD(copyrightStatement, setCopyrightStatement)
YABOUTDATA_FIELD(otherText, setOtherText)
YABOUTDATA_FIELD(homepage, setHomepage)
YABOUTDATA_FIELD(bugAddress, setBugAddress)
YABOUTDATA_FIELD(organizationDomain, setOrganizationDomain)
YABOUTDATA_FIELD(desktopFileName, setDesktopFileName)

#undef YABOUTDATA_FIELD

QString YAboutData::productName() const
{
    // Worked out on reading, so a later setComponentName() still shows through: with the component
    // "notes" and no product name, this gives "notes".
    return d->productName.isEmpty() ? d->componentName : d->productName;
}

YAboutData &YAboutData::setProductName(const QString &productName)
{
    d->productName = productName;
    return *this;
}

QString YAboutData::programIconName() const
{
    return d->programIconName.isEmpty() ? d->componentName : d->programIconName;
}

YAboutData &YAboutData::setProgramIconName(const QString &programIconName)
{
    // An empty name brings back the fallback to the component name.
    d->programIconName = programIconName;
    return *this;
}

bool YAboutData::operator==(const YAboutData &other) const
{
    return d == other.d || *d == *other.d;
}

YAboutData YAboutData::applicationData()
{
    if (const std::optional<YAboutData> &stored = storedApplicationData())
        return *stored;
    // Built afresh on each call and not stored, so names given to QCoreApplication later are still
    // picked up.
    YAboutData data(QCoreApplication::applicationName(), applicationProperty("applicationDisplayName"),
                    QCoreApplication::applicationVersion());
    // Without a QGuiApplication there is no display name to read, so an application named "notes"
    // is shown as "notes".
    if (data.displayName().isEmpty())
        data.setDisplayName(data.componentName());
    data.setOrganizationDomain(QCoreApplication::organizationDomain());
    data.setDesktopFileName(applicationProperty("desktopFileName"));
    return data;
}

void YAboutData::setApplicationData(const YAboutData &aboutData)
{
    std::optional<YAboutData> &stored = storedApplicationData();
    // The first call gets past this even if its data equal the substitute, since nothing is stored
    // yet.
    if (stored && *stored == aboutData)
        return;
    // Store before emitting: slots that call applicationData() must find the new data.
    stored = aboutData;
    Q_EMIT YAboutDataNotifier::instance()->applicationDataChanged();
}

YAboutDataNotifier::YAboutDataNotifier() = default;

YAboutDataNotifier *YAboutDataNotifier::instance()
{
    // Created on first use; as a QObject it belongs to the thread that made that first call.
    static YAboutDataNotifier notifier;
    return &notifier;
}
