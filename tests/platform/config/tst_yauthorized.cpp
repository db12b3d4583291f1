#include <yauthorized.h>

#include "configtestsupport.h"
#include "testsupport.h"

#include <QCoreApplication>
#include <QTest>

class TestYAuthorized : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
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
        QVERIFY(YAuthorized::authorizeAction(QString()));
    }

    void test_restrictions_data()
    {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("allowed");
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

    // An administrator's restriction in a read-only file beneath the user's.
    void test_siteWideRestriction()
    {
        const QString system = qEnvironmentVariable("XDG_CONFIG_DIRS");
        QVERIFY(!system.isEmpty());
        QVERIFY(QDir().mkpath(system));
        QFile file(system + QStringLiteral("/velmora-authorized-testrc"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("[Action Restrictions]\nfile_quit=false\n");
        file.close();
        const bool allowed = YAuthorized::authorizeAction(QStringLiteral("file_quit"));
        QVERIFY(file.remove());
        QVERIFY(!allowed);
    }
};

QTEST_GUILESS_MAIN(TestYAuthorized)
#include "tst_yauthorized.moc"
