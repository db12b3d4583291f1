#pragma once

#include "ycoreaddons_export.h"

#include <QObject>
#include <QSharedDataPointer>
#include <QString>

class YAboutDataPrivate;

// What an application tells about itself: names, version, description, copyright, links.
// The application sets its data once at start-up with setApplicationData(); About pages and
// window titles read it back with applicationData(). Implicitly shared: copies share their
// data until one of them is changed.
class YCOREADDONS_EXPORT YAboutData
{
public:
    // Empty data.
    YAboutData();
    YAboutData(const QString &componentName, const QString &displayName, const QString &version);
    YAboutData(const YAboutData &other);
    YAboutData &operator=(const YAboutData &other);
    ~YAboutData();

    // The application's internal name, as in its configuration file name.
    QString componentName() const;
    YAboutData &setComponentName(const QString &componentName);
    // The name users see.
    QString displayName() const;
    YAboutData &setDisplayName(const QString &displayName);
    // The product the application belongs to in a bug tracker; the component name when unset.
    QString productName() const;
    YAboutData &setProductName(const QString &productName);
    QString version() const;
    YAboutData &setVersion(const QString &version);
    QString shortDescription() const;
    YAboutData &setShortDescription(const QString &shortDescription);
    QString copyrightStatement() const;
    YAboutData &setCopyrightStatement(const QString &copyrightStatement);
    // Free text for the About page: history, thanks.
    QString otherText() const;
    YAboutData &setOtherText(const QString &otherText);
    QString homepage() const;
    YAboutData &setHomepage(const QString &homepage);
    // Where bugs are reported: an address or a web page.
    QString bugAddress() const;
    YAboutData &setBugAddress(const QString &bugAddress);
    QString organizationDomain() const;
    YAboutData &setOrganizationDomain(const QString &organizationDomain);
    // The base name of the application's desktop entry, such as "org.ovo.notes".
    QString desktopFileName() const;
    YAboutData &setDesktopFileName(const QString &desktopFileName);
    // The icon theme name of the application's icon; the component name when unset.
    QString programIconName() const;
    YAboutData &setProgramIconName(const QString &programIconName);

    bool operator==(const YAboutData &other) const;
    bool operator!=(const YAboutData &other) const { return !(*this == other); }

    // The data the application set; until it sets any, what QCoreApplication knows (name,
    // version, organisation domain, and the display and desktop file names of a
    // QGuiApplication).
    static YAboutData applicationData();
    // Replaces the application's data; YAboutDataNotifier tells those who show it.
    static void setApplicationData(const YAboutData &aboutData);

private:
    QSharedDataPointer<YAboutDataPrivate> d;
};

// Emits applicationDataChanged() after each setApplicationData() that changed the data.
class YCOREADDONS_EXPORT YAboutDataNotifier : public QObject
{
    Q_OBJECT

public:
    static YAboutDataNotifier *instance();

Q_SIGNALS:
    void applicationDataChanged();

private:
    YAboutDataNotifier();
};
