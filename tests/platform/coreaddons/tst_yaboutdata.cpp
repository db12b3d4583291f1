#include "testsupport.h"

#include <yaboutdata.h>

#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>

#include <memory>

class TestYAboutData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QCoreApplication::setApplicationName(QStringLiteral("velmora-about-test"));
        QCoreApplication::setApplicationVersion(QStringLiteral("2.5"));
        QCoreApplication::setOrganizationDomain(QStringLiteral("example.org"));
        QGuiApplication::setApplicationDisplayName(QStringLiteral("About Test"));
        QGuiApplication::setDesktopFileName(QStringLiteral("org.example.abouttest"));
    }

    void init() { failOnUnexpectedWarnings(); }

    // Runs first: nothing has been set yet.
    void test_defaultsFromTheApplication()
    {
        const YAboutData data = YAboutData::applicationData();
        QCOMPARE(data.componentName(), QStringLiteral("velmora-about-test"));
        QCOMPARE(data.displayName(), QStringLiteral("About Test"));
        QCOMPARE(data.version(), QStringLiteral("2.5"));
        QCOMPARE(data.organizationDomain(), QStringLiteral("example.org"));
        QCOMPARE(data.desktopFileName(), QStringLiteral("org.example.abouttest"));
        QCOMPARE(data.programIconName(), QStringLiteral("velmora-about-test"));
        QCOMPARE(data.productName(), QStringLiteral("velmora-about-test"));
    }

    void test_setters()
    {
        YAboutData data(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("1.0"));
        data.setProductName(QStringLiteral("notes-suite"))
            .setShortDescription(QStringLiteral("Takes notes"))
            .setCopyrightStatement(QStringLiteral("© 2024 Someone"))
            .setOtherText(QStringLiteral("Thanks"))
            .setHomepage(QStringLiteral("https://example.org/notes"))
            .setBugAddress(QStringLiteral("https://example.org/bugs"))
            .setDesktopFileName(QStringLiteral("org.ovo.notes"))
            .setProgramIconName(QStringLiteral("notes-icon"));
        QCOMPARE(data.componentName(), QStringLiteral("notes"));
        QCOMPARE(data.displayName(), QStringLiteral("Notes"));
        QCOMPARE(data.version(), QStringLiteral("1.0"));
        QCOMPARE(data.productName(), QStringLiteral("notes-suite"));
        QCOMPARE(data.shortDescription(), QStringLiteral("Takes notes"));
        QCOMPARE(data.copyrightStatement(), QStringLiteral("© 2024 Someone"));
        QCOMPARE(data.otherText(), QStringLiteral("Thanks"));
        QCOMPARE(data.homepage(), QStringLiteral("https://example.org/notes"));
        QCOMPARE(data.bugAddress(), QStringLiteral("https://example.org/bugs"));
        QCOMPARE(data.desktopFileName(), QStringLiteral("org.ovo.notes"));
        QCOMPARE(data.programIconName(), QStringLiteral("notes-icon"));

        YAboutData copy = data;
        QVERIFY(copy == data);
        copy.setVersion(QStringLiteral("1.1"));
        QVERIFY(copy != data);
        QCOMPARE(data.version(), QStringLiteral("1.0"));
    }

    void test_qmlSingletonFollowsTheData()
    {
        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        QQmlComponent component(&engine);
        component.setData("import QtQml\nimport org.ovo.coreaddons\n"
                          "QtObject { readonly property string name: AboutData.displayName\n"
                          "           readonly property string desktop: AboutData.desktopFileName }",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));

        YAboutData data(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("1.0"));
        data.setDesktopFileName(QStringLiteral("org.ovo.notes"));
        QSignalSpy changed(YAboutDataNotifier::instance(), &YAboutDataNotifier::applicationDataChanged);
        YAboutData::setApplicationData(data);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(YAboutData::applicationData(), data);
        QCOMPARE(object->property("name").toString(), QStringLiteral("Notes"));
        QCOMPARE(object->property("desktop").toString(), QStringLiteral("org.ovo.notes"));

        // The same data again changes nothing.
        YAboutData::setApplicationData(data);
        QCOMPARE(changed.count(), 1);
    }
};

QTEST_MAIN(TestYAboutData)
#include "tst_yaboutdata.moc"
