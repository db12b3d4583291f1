/*
 * Checks the ready-made actions and the table of standard shortcuts behind them. An action is
 * created from an id and must carry the matching name, text, menu role and key sequences, where
 * the sequences are compared with what YStandardShortcut returns for the related shortcut. The
 * lookup is then tested in reverse, from a key sequence back to its shortcut. Ids without an
 * action must give null and a warning in the library's own logging category.
 */
#include "testsupport.h"

#include <ystandardactions.h>
#include <ystandardshortcut.h>

#include <QAction>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

// Lets the enums be stored in the test tables and fetched from them with QFETCH.
Q_DECLARE_METATYPE(YStandardActions::StandardAction)
Q_DECLARE_METATYPE(YStandardShortcut::StandardShortcut)

class TestYStandardActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    // These ids are pinned at compile time. The tests for unknown ids depend on the gap between 11
    // and 50.
    void test_fixedIds()
    {
        static_assert(YStandardActions::Quit == 11);
        static_assert(YStandardActions::KeyBindings == 50);
        static_assert(YStandardActions::Preferences == 51);
        static_assert(YStandardShortcut::AccelNone == 0);
    }

    void test_create_data()
    {
        QTest::addColumn<YStandardActions::StandardAction>("id");
        QTest::addColumn<QString>("name");
        QTest::addColumn<YStandardShortcut::StandardShortcut>("shortcut");
        QTest::addColumn<QAction::MenuRole>("menuRole");
        QTest::newRow("quit") << YStandardActions::Quit << QStringLiteral("file_quit") << YStandardShortcut::Quit
                              << QAction::QuitRole;
        QTest::newRow("key bindings") << YStandardActions::KeyBindings << QStringLiteral("options_configure_keybinding")
                                      << YStandardShortcut::KeyBindings << QAction::NoRole;
        QTest::newRow("preferences") << YStandardActions::Preferences << QStringLiteral("options_configure")
                                     << YStandardShortcut::Preferences << QAction::PreferencesRole;
    }

    void test_create()
    {
        QFETCH(YStandardActions::StandardAction, id);
        QFETCH(QString, name);
        QFETCH(YStandardShortcut::StandardShortcut, shortcut);
        QFETCH(QAction::MenuRole, menuRole);

        QObject parent;
        // The parent owns the action, so it is destroyed together with the local object at the end
        // of the test.
        QPointer<QAction> action = YStandardActions::create(id, &parent);
        QVERIFY(action);
        QCOMPARE(action->parent(), &parent);
        QCOMPARE(action->objectName(), name);
        QCOMPARE(YStandardActions::name(id), name);
        QVERIFY(!action->text().isEmpty());
        QCOMPARE(action->menuRole(), menuRole);

        // Must not be empty, as two empty lists would make the comparison below pass without
        // showing anything.
        const QList<QKeySequence> shortcuts = YStandardShortcut::shortcut(shortcut);
        QVERIFY(!shortcuts.isEmpty());
        QCOMPARE(action->shortcuts(), shortcuts);
        // The defaults travel with the action, as action collections expect.
        QCOMPARE(action->property("defaultShortcuts").value<QList<QKeySequence>>(), shortcuts);
    }

    void test_preferencesNameTheApplication()
    {
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Notes"));
        // The parent is the test object, which outlives this function, so the action is deleted by
        // hand.
        QAction *action = YStandardActions::create(YStandardActions::Preferences, this);
        QCOMPARE(action->text(), QStringLiteral("&Configure Notes…"));
        delete action;
        // The display name is global to the process and would otherwise carry over into the tests
        // that follow.
        QGuiApplication::setApplicationDisplayName(QString());
    }

    void test_createConnects()
    {
        QObject parent;
        int triggered = 0;
        QAction *action = YStandardActions::create(YStandardActions::Quit, &parent, [&triggered] { ++triggered; }, &parent);
        action->trigger();
        QCOMPARE(triggered, 1);
    }

    void test_unknownId()
    {
        // 12 lies just past Quit and names no action. Given as a plain string, the message has to
        // match exactly.
        QTest::ignoreMessage(QtWarningMsg, "No standard action with the id 12");
        QCOMPARE(YStandardActions::create(YStandardActions::StandardAction(12), this), nullptr);
        QCOMPARE(YStandardActions::name(YStandardActions::ActionNone), QString());
    }

    // Filtered with the rest of the configuration library's messages.
    void test_warnsInTheConfigurationCategory()
    {
        // No message is announced here. With the category switched off the warning must vanish;
        // sent through any other category it would still come out and count as unexpected.
        QLoggingCategory::setFilterRules(QStringLiteral("org.ovo.config.warning=false"));
        QCOMPARE(YStandardActions::create(YStandardActions::StandardAction(12), this), nullptr);
        // Empty rules remove the filter again, which otherwise would stay in force for the whole
        // process.
        QLoggingCategory::setFilterRules(QString());
    }

    void test_find_data()
    {
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<YStandardShortcut::StandardShortcut>("expected");
        QTest::newRow("quit") << QKeySequence(Qt::CTRL | Qt::Key_Q) << YStandardShortcut::Quit;
        QTest::newRow("copy") << QKeySequence(Qt::CTRL | Qt::Key_C) << YStandardShortcut::Copy;
        // A shortcut can have several sequences, and the lookup has to consider more than the
        // first.
        QTest::newRow("copy, second binding") << QKeySequence(Qt::CTRL | Qt::Key_Insert) << YStandardShortcut::Copy;
        QTest::newRow("paste") << QKeySequence(Qt::CTRL | Qt::Key_V) << YStandardShortcut::Paste;
        QTest::newRow("key bindings") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_Comma) << YStandardShortcut::KeyBindings;
        QTest::newRow("free") << QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I) << YStandardShortcut::AccelNone;
        // Starts with the key of Quit but goes on with a second one. The sequence must match as a
        // whole, not by its beginning.
        QTest::newRow("two keys") << QKeySequence(Qt::CTRL | Qt::Key_Q, Qt::CTRL | Qt::Key_Q) << YStandardShortcut::AccelNone;
        QTest::newRow("empty") << QKeySequence() << YStandardShortcut::AccelNone;
    }

    void test_find()
    {
        QFETCH(QKeySequence, sequence);
        QFETCH(YStandardShortcut::StandardShortcut, expected);
        QCOMPARE(YStandardShortcut::find(sequence), expected);
    }

    // Walks all ids between the two end markers and looks each sequence up again. Since find()
    // returns a single shortcut, two shortcuts that share a sequence would make this fail for one
    // of them.
    void test_everyShortcutIsFound()
    {
        for (int id = YStandardShortcut::AccelNone + 1; id < YStandardShortcut::StandardShortcutCount; ++id) {
            const auto shortcut = YStandardShortcut::StandardShortcut(id);
            const QList<QKeySequence> sequences = YStandardShortcut::shortcut(shortcut);
            QVERIFY2(!sequences.isEmpty(), qPrintable(QString::number(id)));
            for (const QKeySequence &sequence : sequences)
                QCOMPARE(YStandardShortcut::find(sequence), shortcut);
        }
        // Neither end marker is a shortcut itself, so both give an empty list.
        QVERIFY(YStandardShortcut::shortcut(YStandardShortcut::AccelNone).isEmpty());
        QVERIFY(YStandardShortcut::shortcut(YStandardShortcut::StandardShortcutCount).isEmpty());
    }
};

// Actions and key sequences belong to Qt's GUI part, so this test runs with a GUI application
// object.
QTEST_MAIN(TestYStandardActions)
#include "tst_ystandardactions.moc"
