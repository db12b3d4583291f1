/*
 * Checks the data an application publishes about itself, from C++ and from QML. Until data is set,
 * it is derived from the names and version held by the Qt application object; after
 * setApplicationData() the given object takes over, and a notifier signal tells QML to read again.
 * The tests build YAboutData objects through chained setters and compare what comes back,
 * including the order of lists and the independence of copies. Licences, sandbox detection and the
 * project version are covered on the side. The application data is one value for the whole
 * process, so the order of the tests matters.
 */
#include "testsupport.h"

#include <yaboutdata.h>
#include <ycoreaddons.h>
#include <ysandbox.h>

#include <QFileInfo>
#include <QGuiApplication>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// The slots run in the order of their declaration. The test of the defaults has to stay ahead of
// those that call setApplicationData(), because the data set there remains for the rest of the
// run.
class TestYAboutData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // These values are what the default data is expected to be derived from. They differ from
        // each other, so a getter that takes the wrong source is noticed.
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
        // No icon or product name was given anywhere, so both fall back to the component name.
        QCOMPARE(data.programIconName(), QStringLiteral("velmora-about-test"));
        QCOMPARE(data.productName(), QStringLiteral("velmora-about-test"));
    }

    void test_setters()
    {
        YAboutData data(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("1.0"));
        // Each setter returns the object itself, which is what allows the calls to be chained.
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

        // Copies behave as values: changing the version of the copy makes the two unequal and
        // leaves the first at 1.0.
        YAboutData copy = data;
        QVERIFY(copy == data);
        copy.setVersion(QStringLiteral("1.1"));
        QVERIFY(copy != data);
        QCOMPARE(data.version(), QStringLiteral("1.0"));
    }

    // Fills each list through the chained add functions and reads it back by index. Licences and
    // authors get two entries each, since order cannot be seen with one.
    void test_listsKeepTheirOrder()
    {
        YAboutData data(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("1.0"));
        data.setProgramLogo(QStringLiteral("qrc:/logo.svg"))
            .addLicense(YAboutLicense::GPL_V3)
            .addLicense(YAboutLicense::MIT)
            .addAuthor(QStringLiteral("Ann"), QStringLiteral("Maintainer"), QStringLiteral("ann@example.org"),
                       QStringLiteral("https://ann.example.org"), QStringLiteral("ann"),
                       QUrl(QStringLiteral("https://avatars.example.org/ann")))
            .addAuthor(QStringLiteral("Bob"))
            .addCredit(QStringLiteral("Cleo"), QStringLiteral("Icons"))
            .addTranslator(QStringLiteral("Dan"), QString(), QStringLiteral("dan@example.org"))
            .addComponent(QStringLiteral("libnotes"), QStringLiteral("Storage"), QStringLiteral("3.1"),
                          QStringLiteral("https://libnotes.example.org"), YAboutLicense::LGPL_V2_1);

        QCOMPARE(data.programLogo(), QStringLiteral("qrc:/logo.svg"));
        QCOMPARE(data.licenses().size(), 2);
        QCOMPARE(data.licenses().at(0).key(), YAboutLicense::GPL_V3);
        QCOMPARE(data.licenses().at(1).key(), YAboutLicense::MIT);
        QCOMPARE(data.authors().size(), 2);
        const YAboutPerson ann = data.authors().at(0);
        QCOMPARE(ann.name(), QStringLiteral("Ann"));
        QCOMPARE(ann.task(), QStringLiteral("Maintainer"));
        QCOMPARE(ann.emailAddress(), QStringLiteral("ann@example.org"));
        QCOMPARE(ann.webAddress(), QStringLiteral("https://ann.example.org"));
        QCOMPARE(ann.ocsUsername(), QStringLiteral("ann"));
        QCOMPARE(ann.avatarUrl(), QUrl(QStringLiteral("https://avatars.example.org/ann")));
        QCOMPARE(data.authors().at(1).name(), QStringLiteral("Bob"));
        // Only a name was given for this author, so the task is empty.
        QVERIFY(data.authors().at(1).task().isEmpty());
        QCOMPARE(data.credits().size(), 1);
        QCOMPARE(data.credits().at(0).task(), QStringLiteral("Icons"));
        QCOMPARE(data.translators().size(), 1);
        QCOMPARE(data.translators().at(0).emailAddress(), QStringLiteral("dan@example.org"));
        QCOMPARE(data.components().size(), 1);
        const YAboutComponent component = data.components().at(0);
        QCOMPARE(component.name(), QStringLiteral("libnotes"));
        QCOMPARE(component.description(), QStringLiteral("Storage"));
        QCOMPARE(component.version(), QStringLiteral("3.1"));
        QCOMPARE(component.webAddress(), QStringLiteral("https://libnotes.example.org"));
        QCOMPARE(component.license().key(), YAboutLicense::LGPL_V2_1);

        // The lists take part in the comparison that decides whether the data changed.
        YAboutData copy = data;
        // Adds to the copy alone. The size check below shows that the two do not share their list.
        copy.addCredit(QStringLiteral("Eve"));
        QVERIFY(copy != data);
        QCOMPARE(data.credits().size(), 1);
    }

    // The keys travel through the table as int and are cast back in the test. Unknown is the one
    // row that must have neither a name nor a text.
    void test_licenseNamesAndTexts_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("known");
        QTest::newRow("unknown") << int(YAboutLicense::Unknown) << false;
        QTest::newRow("LGPL v3") << int(YAboutLicense::LGPL_V3) << true;
        QTest::newRow("LGPL v2.1") << int(YAboutLicense::LGPL_V2_1) << true;
        QTest::newRow("GPL v3") << int(YAboutLicense::GPL_V3) << true;
    }

    void test_licenseNamesAndTexts()
    {
        QFETCH(int, key);
        QFETCH(bool, known);
        const YAboutLicense license(static_cast<YAboutLicense::LicenseKey>(key));
        QCOMPARE(int(license.key()), key);
        QCOMPARE(license.name().isEmpty(), !known);
        QCOMPARE(license.text().isEmpty(), !known);
        // The text of a known licence has to contain a web link; the empty text of Unknown has
        // none to look for.
        if (known)
            QVERIFY(license.text().contains(QStringLiteral("https://")));
    }

    // A number outside the enumeration is reported and replaced by Unknown. It is not kept, so
    // later code meets just the listed keys.
    void test_licenseWithAKeyOutsideTheListIsUnknown()
    {
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Unknown licence key 99")));
        const YAboutLicense license(static_cast<YAboutLicense::LicenseKey>(99));
        QCOMPARE(license.key(), YAboutLicense::Unknown);
        QVERIFY(license.name().isEmpty());
    }

    // Each row names the one environment variable to set. The first row sets none and expects no
    // sandbox at all.
    void test_sandboxFollowsTheEnvironment_data()
    {
        QTest::addColumn<QByteArray>("variable");
        QTest::addColumn<bool>("flatpak");
        QTest::addColumn<bool>("snap");
        QTest::newRow("none") << QByteArray() << false << false;
        QTest::newRow("Flatpak") << QByteArray("FLATPAK_ID") << true << false;
        QTest::newRow("Snap") << QByteArray("SNAP") << false << true;
    }

    void test_sandboxFollowsTheEnvironment()
    {
        // This file exists inside a Flatpak sandbox, where clearing the variable would not make
        // the process look unsandboxed.
        if (QFileInfo::exists(QStringLiteral("/.flatpak-info")))
            QSKIP("Runs inside a Flatpak sandbox");
        QFETCH(QByteArray, variable);
        QFETCH(bool, flatpak);
        QFETCH(bool, snap);
        // Clears both variables first, because the environment the test is started from may
        // already have one of them set.
        qunsetenv("FLATPAK_ID");
        qunsetenv("SNAP");
        if (!variable.isEmpty())
            qputenv(variable.constData(), "org.example.App");
        // The rows run one after another in the same process, so an answer remembered from the
        // first row would be wrong in the later ones.
        QCOMPARE(YSandbox::isFlatpak(), flatpak);
        QCOMPARE(YSandbox::isSnap(), snap);
        qunsetenv(variable.constData());
    }

    void test_versionStringIsTheProjects()
    {
        // The expected version is handed in by the build as a macro, so it does not have to be
        // edited here for a release.
        QCOMPARE(YCoreAddons::versionString(), QStringLiteral(VELMORA_PROJECT_VERSION));
    }

    void test_qmlSingletonFollowsTheData()
    {
        QQmlEngine engine;
        // Lets the engine find the module in the build directory, without an installed copy.
        engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        QQmlComponent component(&engine);
        // The component is loaded from memory. Its two properties are bindings to the AboutData
        // singleton, so they follow a change only if the singleton signals it.
        component.setData("import QtQml\nimport org.ovo.coreaddons\n"
                          "QtObject { readonly property string name: AboutData.displayName\n"
                          "           readonly property string desktop: AboutData.desktopFileName }",
                          QUrl());
        // Created before the data is set, so the checks below test an update and not just the
        // first evaluation. Being declared last of the three, the object is destroyed before its
        // component and engine.
        std::unique_ptr<QObject> object(component.create());
        QVERIFY2(object, qPrintable(component.errorString()));

        YAboutData data(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("1.0"));
        data.setDesktopFileName(QStringLiteral("org.ovo.notes"));
        // Watches the notifier from before the change, so that a signal sent during
        // setApplicationData() is counted.
        QSignalSpy changed(YAboutDataNotifier::instance(), &YAboutDataNotifier::applicationDataChanged);
        YAboutData::setApplicationData(data);
        // Replacing the whole data gives one signal, not one for each property that differs.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(YAboutData::applicationData(), data);
        QCOMPARE(object->property("name").toString(), QStringLiteral("Notes"));
        QCOMPARE(object->property("desktop").toString(), QStringLiteral("org.ovo.notes"));

        // The same data again changes nothing.
        YAboutData::setApplicationData(data);
        QCOMPARE(changed.count(), 1);
    }

    // Lists that views take as models, and the members of their entries.
    void test_qmlReadsTheLists()
    {
        // Two authors are needed here: the Repeater must create one item for each of them, in this
        // order.
        YAboutData data(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("1.0"));
        data.setProgramLogo(QStringLiteral("notes-logo"))
            .addLicense(YAboutLicense::GPL_V3)
            .addAuthor(QStringLiteral("Ann"), QStringLiteral("Maintainer"), QStringLiteral("ann@example.org"),
                       QString(), QStringLiteral("ann"), QUrl(QStringLiteral("https://avatars.example.org/ann")))
            .addAuthor(QStringLiteral("Bob"))
            .addCredit(QStringLiteral("Cleo"))
            .addTranslator(QStringLiteral("Dan"));
        // Set before the QML object is created, so this test reads the data with the first
        // evaluation of the bindings.
        YAboutData::setApplicationData(data);

        QQmlEngine engine;
        engine.addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        QQmlComponent component(&engine);
        // Reads members of single list entries by index and also hands a whole list to a Repeater
        // as its model. Each delegate stores the author's name in objectName, where the C++ side
        // can find it again.
        component.setData("import QtQuick\nimport org.ovo.coreaddons\n"
                          "Item {\n"
                          "    readonly property string logo: AboutData.programLogo\n"
                          "    readonly property string license: AboutData.licenses[0].name\n"
                          "    readonly property int licenseKey: AboutData.licenses[0].key\n"
                          "    readonly property string task: AboutData.authors[0].task\n"
                          "    readonly property string avatar: AboutData.authors[0].avatarUrl.toString()\n"
                          "    readonly property string credit: AboutData.credits[0].name\n"
                          "    readonly property string translator: AboutData.translators[0].name\n"
                          "    readonly property alias count: repeater.count\n"
                          "    Repeater {\n"
                          "        id: repeater\n"
                          "        model: AboutData.authors\n"
                          "        Item { required property var modelData; objectName: modelData.name }\n"
                          "    }\n"
                          "}",
                          QUrl());
        std::unique_ptr<QObject> object(component.create());
        // Creation fails and gives null if the import or a required property cannot be resolved.
        // The error text then says which.
        QVERIFY2(object, qPrintable(component.errorString()));
        QCOMPARE(object->property("logo").toString(), QStringLiteral("notes-logo"));
        QCOMPARE(object->property("license").toString(), YAboutLicense(YAboutLicense::GPL_V3).name());
        QCOMPARE(object->property("licenseKey").toInt(), int(YAboutLicense::GPL_V3));
        QCOMPARE(object->property("task").toString(), QStringLiteral("Maintainer"));
        QCOMPARE(object->property("avatar").toString(), QStringLiteral("https://avatars.example.org/ann"));
        QCOMPARE(object->property("credit").toString(), QStringLiteral("Cleo"));
        QCOMPARE(object->property("translator").toString(), QStringLiteral("Dan"));
        QCOMPARE(object->property("count").toInt(), 2);
        // A Repeater adds its items to its own parent, so they appear among the children of the
        // root item.
        QStringList names;
        // The repeater's items, beside the repeater itself.
        for (const QQuickItem *item : qobject_cast<QQuickItem *>(object.get())->childItems()) {
            // The Repeater is a child of the root as well. It has no objectName, and that is how
            // it is left out.
            if (!item->objectName().isEmpty())
                names.append(item->objectName());
        }
        QCOMPARE(names, QStringList({QStringLiteral("Ann"), QStringLiteral("Bob")}));
    }
};

// QML items need a GUI application object, so the variant without a GUI would not do here.
QTEST_MAIN(TestYAboutData)
#include "tst_yaboutdata.moc"
