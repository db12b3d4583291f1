#pragma once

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

public:
    explicit AboutDataQml(QObject *parent = nullptr);
    ~AboutDataQml() override;

    QString componentName() const;
    QString displayName() const;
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

Q_SIGNALS:
    void aboutDataChanged();
};
