/*
 * Asks YAuthorized whether the action "file_quit" is allowed, with different configuration files
 * in place, and compares the answers. A restriction comes from the file named after the
 * application with "rc" added, either in the user's test location or in the site directory that
 * XDG_CONFIG_DIRS names. Test mode has to be on before the first init(), because
 * ConfigLocation::clear() returns false without it. That call empties only the user's location, so
 * a test that writes the site file removes it again itself.
 */
#include <yauthorized.h>

#include "configtestsupport.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

class TestYAuthorized : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Everything after this resolves to the test location; the application name set next
        // decides which file name the later tests have to write, "velmora-authorized-testrc".
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("velmora-authorized-test"));
    }

    void init()
    {
        failOnUnexpectedWarnings();
        QVERIFY(ConfigLocation::clear());
    }

    void cleanup() { QVERIFY(ConfigLocation::clear()); }

    void test_everythingAllowedByDefault()
    {
        QVERIFY(YAuthorized::authorizeAction(QStringLiteral("file_quit")));
        // An empty action name is allowed too when no file restricts anything.
        QVERIFY(YAuthorized::authorizeAction(QString()));
    }

    void test_restrictions_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("allowed");
        // Only this row refuses: the group, the action and the value "false" all have to match.
        // The other rows change one of the three.
        QTest::newRow("refused") << QByteArray("[Action Restrictions]\nfile_quit=false\n") << false;
        QTest::newRow("allowed explicitly") << QByteArray("[Action Restrictions]\nfile_quit=true\n") << true;
        QTest::newRow("another action refused") << QByteArray("[Action Restrictions]\nfile_save=false\n") << true;
        QTest::newRow("other group") << QByteArray("[Shortcuts]\nfile_quit=false\n") << true;
    }

    void test_restrictions()
    {
        QFETCH(QByteArray, file);
        QFETCH(bool, allowed);
        QVERIFY(ConfigLocation::write(QStringLiteral("velmora-authorized-testrc"), file));
        QCOMPARE(YAuthorized::authorizeAction(QStringLiteral("file_quit")), allowed);
        QCOMPARE(YAuthorized::actionRestrictionsGroup(), QStringLiteral("Action Restrictions"));
    }

    // Another program changes the files between two looks: the second look sees the change, also
    // when the first look found the files old enough to keep in memory. A missing file is null.
    void test_laterChangeIsHonoured_data()
    {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QByteArray>("siteAfter");
        QTest::addColumn<bool>("allowedBefore");
        QTest::addColumn<bool>("allowedAfter");
        // "file_save" and "file_quit" have nine letters each, so both texts are equally long and
        // the size of the file cannot give the change away.
        QTest::newRow("refused in a file of the same size")
            << QByteArray("[Action Restrictions]\nfile_save=false\n")
            << QByteArray("[Action Restrictions]\nfile_quit=false\n") << QByteArray() << true << false;
        QTest::newRow("lifted by removing the file")
            << QByteArray("[Action Restrictions]\nfile_quit=false\n") << QByteArray() << QByteArray() << false << true;
        QTest::newRow("refused for the whole site")
            << QByteArray() << QByteArray() << QByteArray("[Action Restrictions]\nfile_quit=false\n") << true << false;
    }

    void test_laterChangeIsHonoured()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        QFETCH(QByteArray, siteAfter);
        QFETCH(bool, allowedBefore);
        QFETCH(bool, allowedAfter);
        const QString name = QStringLiteral("velmora-authorized-testrc");
        // The variable has to hold one directory, not a list, since its whole value becomes the
        // front of the path.
        const QString site = qEnvironmentVariable("XDG_CONFIG_DIRS") + u'/' + name;
        // A site file left by a row that stopped early would refuse the action in a row that
        // expects it to be allowed at first.
        QFile::remove(site);
        if (!before.isNull())
            QVERIFY(ConfigLocation::write(name, before));
        // File times tell a change only a while after the one before: a file read sooner is
        // read again at every look, and the cache would go untested.
        QTest::qWait(2100);
        QCOMPARE(YAuthorized::authorizeAction(QStringLiteral("file_quit")), allowedBefore);
        // The repeated question can be answered from what the first one left in memory, and must
        // give the same answer.
        QCOMPARE(YAuthorized::authorizeAction(QStringLiteral("file_quit")), allowedBefore);

        if (after.isNull())
            QFile::remove(ConfigLocation::filePath(name));
        else
            QVERIFY(ConfigLocation::write(name, after));
        if (!siteAfter.isNull()) {
            QVERIFY(QDir().mkpath(QFileInfo(site).path()));
            // The end of this block closes the file and so flushes it; the look that follows would
            // otherwise find it empty.
            QFile file(site);
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            QCOMPARE(file.write(siteAfter), siteAfter.size());
        }
        // The answer is stored first, because a failing comparison returns at once and would leave
        // the site file to the next test.
        const bool allowed = YAuthorized::authorizeAction(QStringLiteral("file_quit"));
        QFile::remove(site);
        QCOMPARE(allowed, allowedAfter);
    }

    // An administrator's restriction in a read-only file beneath the user's.
    void test_siteWideRestriction()
    {
        const QString system = qEnvironmentVariable("XDG_CONFIG_DIRS");
        QVERIFY(!system.isEmpty());
        QVERIFY(QDir().mkpath(system));
        QFile file(system + QStringLiteral("/velmora-authorized-testrc"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Action Restrictions]\nfile_quit=false\n");
        // Closing writes out the buffered text before authorizeAction() reads the file.
        file.close();
        const bool allowed = YAuthorized::authorizeAction(QStringLiteral("file_quit"));
        QVERIFY(file.remove());
        QVERIFY(!allowed);
    }
};

QTEST_GUILESS_MAIN(TestYAuthorized)
#include "tst_yauthorized.moc"
