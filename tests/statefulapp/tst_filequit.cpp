// Alone in its executable: once QCoreApplication::exit() has run, every later event loop of
// the process returns at once.

#include "statefultestsupport.h"
#include "testsupport.h"

#include <abstracttavinoroapplication.h>
#include <tavinoroactioncollection.h>

#include <QAction>
#include <QTest>
#include <QTimer>

class TestFileQuit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("velmora-filequit-test"));
        QVERIFY(ConfigLocation::clear());
    }

    void init() { failOnUnexpectedWarnings(); }

    void cleanupTestCase() { QVERIFY(ConfigLocation::clear()); }

    void test_quitEndsTheEventLoop()
    {
        QObject owner;
        AbstractTavinoroApplication application(&owner);
        application.setupActions();
        QAction *quit = application.action(QStringLiteral("file_quit"));
        QVERIFY(quit);

        bool ran = false;
        QTimer::singleShot(0, quit, [&] {
            ran = true;
            quit->trigger();
        });
        // Anything still running after the trigger would be a loop the action failed to end.
        QTimer::singleShot(5000, &owner, [] { QCoreApplication::exit(1); });
        QCOMPARE(QCoreApplication::exec(), 0);
        QVERIFY(ran);
    }
};

QTEST_MAIN(TestFileQuit)
#include "tst_filequit.moc"
