// The About page's list of libraries in use and the system report: their order, the platform
// and packaging entries, and the clipboard.

#include "aboutcomponent.h"
#include "testsupport.h"

#include <yaboutdata.h>
#include <ycoreaddons.h>

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QSysInfo>
#include <QTest>

namespace {
// The environment the packaging entry reads, set or unset.
void setVariable(const char *name, bool set)
{
    // Off removes the variable altogether instead of leaving it empty.
    if (set)
        qputenv(name, "1");
    else
        qunsetenv(name);
}

// Keeps the order of the list, so a comparison of names also checks the position of each entry.
QStringList names(const QList<YAboutComponent> &components)
{
    QStringList list;
    for (const YAboutComponent &component : components)
        list.append(component.name());
    return list;
}

// qVersion() is the Qt library loaded at run time, QT_VERSION_STR the one whose headers were
// compiled in; the two may differ.
const QString kQtVersion = QStringLiteral("Using %1 and built against %2")
                               .arg(QString::fromLocal8Bit(qVersion()), QStringLiteral(QT_VERSION_STR));
} // namespace

// The cases share process-wide state: the application data, three environment variables and the
// clipboard. init() resets the first two, and a case that reads the clipboard writes it first.
class AboutComponentTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Flatpak puts this file into its sandboxes. init() can clear the variables, but it cannot
        // take this file away.
        if (QFileInfo::exists(QStringLiteral("/.flatpak-info")))
            QSKIP("Runs inside a Flatpak sandbox");
    }

    void init()
    {
        failOnUnexpectedWarnings();
        // The variables may be inherited from the surroundings or left by an earlier case; without
        // them the packaging entry reads "Unknown/Default".
        for (const char *name : {"FLATPAK_ID", "SNAP", "APPIMAGE"})
            setVariable(name, false);
        // Replaces the data as a whole, so components added by one case do not show up in the
        // next.
        YAboutData::setApplicationData(YAboutData(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("2.0")));
    }

    void test_withoutApplicationComponentsFourEntries()
    {
        AboutComponent about;
        const QList<YAboutComponent> list = about.components();
        // The platform comes first and the packaging last. The first name is expected without a
        // suffix, the form platformEntryName() gives for "offscreen" but not for "xcb" or
        // "wayland".
        QCOMPARE(names(list), QStringList({QSysInfo::prettyProductName(), QStringLiteral("Ovo Frameworks"),
                                           QStringLiteral("Qt"), QStringLiteral("Unknown/Default")}));
        QList<int> keys;
        for (const YAboutComponent &component : list)
            keys.append(component.license().key());
        // Same positions as the names above: 0 for both the platform and the packaging entry, 7
        // for Ovo Frameworks, 6 for Qt.
        QCOMPARE(keys, QList<int>({0, 7, 6, 0}));
        QCOMPARE(list.at(1).version(), YCoreAddons::versionString());
        QCOMPARE(list.at(2).version(), kQtVersion);
        // The platform and packaging entries carry no version, which is why the clipboard report
        // gives them a line of the name alone.
        QVERIFY(list.at(0).version().isEmpty());
        QVERIFY(list.at(3).version().isEmpty());
        QVERIFY(list.at(3).webAddress().isEmpty());
        QVERIFY(!list.at(1).webAddress().isEmpty());
        QVERIFY(!list.at(2).webAddress().isEmpty());
    }

    void test_applicationComponentsFollowThePlatform()
    {
        YAboutData data(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("2.0"));
        // The second component has only a name, so the shorter form has to yield an entry as well.
        data.addComponent(QStringLiteral("libfirst"), QStringLiteral("The first"), QStringLiteral("1.2"))
            .addComponent(QStringLiteral("libsecond"));
        YAboutData::setApplicationData(data);

        const QStringList list = names(AboutComponent().components());
        // Two components on top of the four standing entries make six.
        QCOMPARE(list.size(), 6);
        // Positions 1 to 3: the application's own come right after the platform, in the order they
        // were added, and push Ovo Frameworks from position 1 to 3.
        QCOMPARE(list.mid(1, 3), QStringList({QStringLiteral("libfirst"), QStringLiteral("libsecond"),
                                              QStringLiteral("Ovo Frameworks")}));
    }

    void test_platformEntryName_data()
    {
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("expected");
        // A made-up product keeps the expected texts independent of the machine the test runs on.
        const QString product = QStringLiteral("Example OS 3");
        QTest::newRow("xcb") << QStringLiteral("xcb") << product + QStringLiteral(" (Xcb)");
        QTest::newRow("wayland") << QStringLiteral("wayland") << product + QStringLiteral(" (Wayland)");
        // Raising the first letter must leave a name alone that already has it.
        QTest::newRow("already capitalised") << QStringLiteral("Wayland") << product + QStringLiteral(" (Wayland)");
        QTest::newRow("offscreen") << QStringLiteral("offscreen") << product;
        QTest::newRow("android") << QStringLiteral("android") << product;
        // The whole platform name has to match: one that merely begins with "wayland" gets no
        // suffix.
        QTest::newRow("wayland-egl") << QStringLiteral("wayland-egl") << product;
        QTest::newRow("none") << QString() << product;
    }

    void test_platformEntryName()
    {
        QFETCH(QString, platform);
        QFETCH(QString, expected);
        QCOMPARE(AboutComponent::platformEntryName(platform, QStringLiteral("Example OS 3")), expected);
    }

    void test_packagingFormat_data()
    {
        QTest::addColumn<bool>("flatpak");
        QTest::addColumn<bool>("snap");
        QTest::addColumn<bool>("appImage");
        QTest::addColumn<QString>("expected");
        QTest::newRow("none") << false << false << false << QStringLiteral("Unknown/Default");
        QTest::newRow("Flatpak") << true << false << false << QStringLiteral("Flatpak");
        QTest::newRow("Snap") << false << true << false << QStringLiteral("Snap");
        QTest::newRow("AppImage") << false << false << true << QStringLiteral("AppImage");
        // With several variables set, AppImage wins over Snap and Snap over Flatpak.
        QTest::newRow("Flatpak and Snap") << true << true << false << QStringLiteral("Snap");
        QTest::newRow("Flatpak and AppImage") << true << false << true << QStringLiteral("AppImage");
        QTest::newRow("all three") << true << true << true << QStringLiteral("AppImage");
    }

    // Read anew on every read of the list.
    void test_packagingFormat()
    {
        QFETCH(bool, flatpak);
        QFETCH(bool, snap);
        QFETCH(bool, appImage);
        QFETCH(QString, expected);
        AboutComponent about;
        // Reads the list once before the variables change. If the object kept that first answer,
        // the second read below would still give "Unknown/Default".
        QCOMPARE(about.components().constLast().name(), QStringLiteral("Unknown/Default"));
        setVariable("FLATPAK_ID", flatpak);
        setVariable("SNAP", snap);
        setVariable("APPIMAGE", appImage);
        QCOMPARE(about.components().constLast().name(), expected);
    }

    void test_copyToClipboardWritesTheReport()
    {
        YAboutData data(QStringLiteral("notes"), QStringLiteral("Notes"), QStringLiteral("2.0"));
        data.addComponent(QStringLiteral("libfirst"), QString(), QStringLiteral("1.2"))
            .addComponent(QStringLiteral("libsecond"));
        YAboutData::setApplicationData(data);

        AboutComponent().copyToClipboard();

        // One line for each entry, "name: version", or the name alone when there is no version:
        // "libfirst: 1.2" but "libsecond". The application leads, the components follow in list
        // order, and the build ABI and kernel close the report. The last line ends with a newline
        // too.
        const QString expected = QStringLiteral("Notes: 2.0\n") + QSysInfo::prettyProductName() + QLatin1Char('\n')
            + QStringLiteral("libfirst: 1.2\n") + QStringLiteral("libsecond\n")
            + QStringLiteral("Ovo Frameworks: ") + YCoreAddons::versionString() + QLatin1Char('\n')
            + QStringLiteral("Qt: ") + kQtVersion + QLatin1Char('\n') + QStringLiteral("Unknown/Default\n")
            + QStringLiteral("Build ABI: ") + QSysInfo::buildAbi() + QLatin1Char('\n')
            + QStringLiteral("Kernel: ") + QSysInfo::kernelType() + QLatin1Char(' ') + QSysInfo::kernelVersion()
            + QLatin1Char('\n');
        QCOMPARE(QGuiApplication::clipboard()->text(), expected);
    }

    void test_reportOfAnApplicationWithoutVersion()
    {
        YAboutData::setApplicationData(YAboutData(QStringLiteral("notes"), QStringLiteral("Notes"), QString()));
        AboutComponent().copyToClipboard();
        // Unlike a component, the application keeps its colon and space when it has no version.
        QVERIFY(QGuiApplication::clipboard()->text().startsWith(QStringLiteral("Notes: \n")));
    }

    void test_copyTextToClipboard_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << QString();
        // The space, "&" and "#" have to arrive as typed, with no URL encoding.
        QTest::newRow("address") << QStringLiteral("https://example.org/a b?c=d&e#f");
        // The blanks at both ends must survive, so the text may not be trimmed.
        QTest::newRow("not an address") << QStringLiteral("  just text \u00e9\u4e2d  ");
    }

    void test_copyTextToClipboard()
    {
        QFETCH(QString, text);
        // A known text beforehand makes a call that does nothing fail, even in the empty row,
        // where the clipboard must end up empty.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        AboutComponent().copyTextToClipboard(text);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
    }
};

// The clipboard belongs to QGuiApplication, so a main with only a core application would not do.
QTEST_MAIN(AboutComponentTest)
#include "tst_aboutcomponent.moc"
