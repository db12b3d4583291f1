/*
 * Gathers what the application is made of and runs on, and turns the same entries into a
 * plain-text report for the clipboard. components() starts from the entries the application
 * registered and puts the platform before them and the frameworks, Qt and the packaging format
 * after them. copyToClipboard() calls components() itself, so the report keeps the order of the
 * list. Copying needs a live QGuiApplication, since the clipboard belongs to it.
 */
#include "aboutcomponent.h"

#include <yaboutdata.h>
#include <ycoreaddons.h>
#include <ylocalizedstring.h>
#include <ysandbox.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QSysInfo>

namespace {
const char kDomain[] = "vel-mora6";
// The maker's overview of its frameworks, on its developer web site.
const char kFrameworksAddress[] = "https://develop.ovo.example.org/products/frameworks/";
const char kQtAddress[] = "https://www.qt.io/";

QString packagingFormat()
{
    const char *const context = "Linux packaging format";
    // Each test that holds replaces the one before it.
    QString format = yi18ndc(kDomain, context, "Unknown/Default").toString();
    if (YSandbox::isFlatpak())
        format = yi18ndc(kDomain, context, "Flatpak").toString();
    if (YSandbox::isSnap())
        format = yi18ndc(kDomain, context, "Snap").toString();
    // A variable that is set but empty counts too. With both a Flatpak sandbox and APPIMAGE
    // present, the answer is AppImage.
    if (qEnvironmentVariableIsSet("APPIMAGE"))
        format = yi18ndc(kDomain, context, "AppImage").toString();
    return format;
}
} // namespace

AboutComponent::AboutComponent(QObject *parent)
    : QObject(parent)
{
}

AboutComponent::~AboutComponent() = default;

QString AboutComponent::platformEntryName(const QString &platformName, const QString &productName)
{
    QString platform = platformName;
    // Indexing the first character of an empty string is out of range, hence the test.
    if (!platform.isEmpty())
        platform[0] = platform.at(0).toUpper();
    // The comparison comes after the capital is set, so "xcb" and "Xcb" both match. "wayland" with
    // "ExampleOS 4" gives "ExampleOS 4 (Wayland)"; "windows", or an empty platform name, gives the
    // product name alone.
    if (platform == QLatin1String("Xcb") || platform == QLatin1String("Wayland"))
        return yi18ndc(kDomain, "@info Platform name", "%1 (%2)").subs(productName).subs(platform).toString();
    return productName;
}

QList<YAboutComponent> AboutComponent::components() const
{
    QList<YAboutComponent> list = YAboutData::applicationData().components();

    list.append(YAboutComponent(
        yi18nd(kDomain, "Ovo Frameworks").toString(),
        yi18ndc(kDomain, "@info", "Collection of libraries created by the Ovo Community to extend Qt.").toString(),
        YCoreAddons::versionString(), QString::fromLatin1(kFrameworksAddress), YAboutLicense::LGPL_V2_1));
    // qVersion() is the Qt loaded at run time and QT_VERSION_STR the one compiled against; the two
    // can differ, so both are named.
    list.append(YAboutComponent(
        yi18nd(kDomain, "Qt").toString(),
        yi18ndc(kDomain, "@info", "Cross-platform application development framework.").toString(),
        yi18nd(kDomain, "Using %1 and built against %2")
            .subs(QString::fromLocal8Bit(qVersion()))
            .subs(QStringLiteral(QT_VERSION_STR))
            .toString(),
        QString::fromLatin1(kQtAddress), YAboutLicense::LGPL_V3));
    list.append(YAboutComponent(packagingFormat(),
                                yi18ndc(kDomain, "@info", "Distribution method.").toString()));
    // Prepended last, so the platform stays ahead of however many entries the application
    // registered.
    list.prepend(YAboutComponent(
        platformEntryName(QGuiApplication::platformName(), QSysInfo::prettyProductName()),
        yi18ndc(kDomain, "@info", "Underlying platform.").toString()));
    return list;
}

void AboutComponent::copyToClipboard()
{
    const YAboutData aboutData = YAboutData::applicationData();
    QString report = aboutData.displayName() + QLatin1String(": ") + aboutData.version() + QLatin1Char('\n');
    const QList<YAboutComponent> list = components();
    for (const YAboutComponent &component : list) {
        report += component.name();
        // An entry without a version becomes its name alone, with no colon left hanging.
        if (!component.version().isEmpty())
            report += QLatin1String(": ") + component.version();
        report += QLatin1Char('\n');
    }
    // These labels are fixed English, while the entry names above come translated from
    // components().
    report += QLatin1String("Build ABI: ") + QSysInfo::buildAbi() + QLatin1Char('\n');
    report += QLatin1String("Kernel: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()
        + QLatin1Char('\n');
    QGuiApplication::clipboard()->setText(report, QClipboard::Clipboard);
}

void AboutComponent::copyTextToClipboard(const QString &url)
{
    // The text is copied exactly as given; it is not parsed as a URL.
    QGuiApplication::clipboard()->setText(url, QClipboard::Clipboard);
}
