/*
 * Passes the application's data on to QML without keeping a copy: each getter asks
 * YAboutData::applicationData() again, and a change reported by YAboutDataNotifier is forwarded as
 * aboutDataChanged(), on which bindings read the getters anew.
 */
#include "aboutdataqml.h"

#include <yaboutdata.h>

AboutDataQml::AboutDataQml(QObject *parent)
    : QObject(parent)
{
    // This object is the receiver, so Qt drops the connection when it is destroyed. A name changed
    // through QCoreApplication alone is not announced here.
    connect(YAboutDataNotifier::instance(), &YAboutDataNotifier::applicationDataChanged, this,
            &AboutDataQml::aboutDataChanged);
}

AboutDataQml::~AboutDataQml() = default;

// The name serves for both the getter defined here and the one called on YAboutData, so the two
// have to match.
#define ABOUTDATAQML_GETTER(name)                                                                  \
    QString AboutDataQml::name() const                                                             \
    {                                                                                              \
        return YAboutData::applicationData().name();                                               \
    }

ABOUTDATAQML_GETTER(componentName)
ABOUTDATAQML_GETTER(displayName)
ABOUTDATAQML_GETTER(productName)
ABOUTDATAQML_GETTER(version)
ABOUTDATAQML_GETTER(shortDescription)
ABOUTDATAQML_GETTER(copyrightStatement)
ABOUTDATAQML_GETTER(otherText)
ABOUTDATAQML_GETTER(homepage)
ABOUTDATAQML_GETTER(bugAddress)
ABOUTDATAQML_GETTER(organizationDomain)
ABOUTDATAQML_GETTER(desktopFileName)
ABOUTDATAQML_GETTER(programIconName)
ABOUTDATAQML_GETTER(programLogo)

#undef ABOUTDATAQML_GETTER

QList<YAboutLicense> AboutDataQml::licenses() const
{
    return YAboutData::applicationData().licenses();
}

QList<YAboutPerson> AboutDataQml::authors() const
{
    return YAboutData::applicationData().authors();
}

QList<YAboutPerson> AboutDataQml::credits() const
{
    return YAboutData::applicationData().credits();
}

QList<YAboutPerson> AboutDataQml::translators() const
{
    return YAboutData::applicationData().translators();
}
