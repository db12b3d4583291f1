/*
 * Declares a QML singleton that exposes the application's data as properties, with a single change
 * signal for them all. It holds no data of its own: QML reads the getters, and reads them again
 * after aboutDataChanged().
 */
#pragma once

#include <yaboutlicense.h>
#include <yaboutperson.h>

#include <QList>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

// The application's YAboutData for QML, read-only; it follows
// YAboutData::setApplicationData().
class AboutDataQml : public QObject
{
    Q_OBJECT
    QML_NAMED_ELEMENT(AboutData)
    QML_SINGLETON

    Q_PROPERTY(QString componentName READ componentName NOTIFY aboutDataChanged)
    Q_PROPERTY(QString displayName READ displayName NOTIFY aboutDataChanged)
    Q_PROPERTY(QString productName READ productName NOTIFY aboutDataChanged)
    Q_PROPERTY(QString version READ version NOTIFY aboutDataChanged)
    Q_PROPERTY(QString shortDescription READ shortDescription NOTIFY aboutDataChanged)
    Q_PROPERTY(QString copyrightStatement READ copyrightStatement NOTIFY aboutDataChanged)
    Q_PROPERTY(QString otherText READ otherText NOTIFY aboutDataChanged)
    Q_PROPERTY(QString homepage READ homepage NOTIFY aboutDataChanged)
    Q_PROPERTY(QString bugAddress READ bugAddress NOTIFY aboutDataChanged)
    Q_PROPERTY(QString organizationDomain READ organizationDomain NOTIFY aboutDataChanged)
    Q_PROPERTY(QString desktopFileName READ desktopFileName NOTIFY aboutDataChanged)
    Q_PROPERTY(QString programIconName READ programIconName NOTIFY aboutDataChanged)
    Q_PROPERTY(QString programLogo READ programLogo NOTIFY aboutDataChanged FINAL)
    Q_PROPERTY(QList<YAboutLicense> licenses READ licenses NOTIFY aboutDataChanged FINAL)
    Q_PROPERTY(QList<YAboutPerson> authors READ authors NOTIFY aboutDataChanged FINAL)
    Q_PROPERTY(QList<YAboutPerson> credits READ credits NOTIFY aboutDataChanged FINAL)
    Q_PROPERTY(QList<YAboutPerson> translators READ translators NOTIFY aboutDataChanged FINAL)

public:
    // QML_SINGLETON needs a way to construct the object without arguments, which the default
    // parent provides.
    explicit AboutDataQml(QObject *parent = nullptr);
    ~AboutDataQml() override;

    QString componentName() const;
    QString displayName() const;
    // The component name when no product name is set, so QML needs no fallback of its own;
    // programIconName() does the same.
    QString productName() const;
    QString version() const;
    QString shortDescription() const;
    QString copyrightStatement() const;
    QString otherText() const;
    QString homepage() const;
    QString bugAddress() const;
    QString organizationDomain() const;
    QString desktopFileName() const;
    QString programIconName() const;
    QString programLogo() const;
    // The lists come by value and have no setter: QML gets a snapshot, and changing it leaves the
    // application's data alone.
    QList<YAboutLicense> licenses() const;
    QList<YAboutPerson> authors() const;
    QList<YAboutPerson> credits() const;
    QList<YAboutPerson> translators() const;

Q_SIGNALS:
    // Doesn't tell which property changed, so bindings on the other properties are re-evaluated
    // too, even if only the version differs.
    void aboutDataChanged();
};
