/*
 * Tests TavinoroActionCollection with QActions and configuration files on disk: registering and
 * removing, forwarding of triggers, refused names, default shortcuts, reading and writing. Every
 * test builds its own collection, but the application name and the files belong to the whole
 * process, so the configuration is cleared before and after each one. Reading tests write a file
 * first and let readSettings() apply it to actions already registered. Writing tests go the other
 * way and look at the file through storedEntry() and storedKeys(). A slot ending in _data supplies
 * the rows for the slot of the same name.
 */
#include "statefultestsupport.h"
#include "testsupport.h"

#include <tavinoroactioncollection.h>
#include <yauthorized.h>
#include <yconfig.h>
#include <yconfiggroup.h>

#include <QAction>
#include <QActionGroup>
#include <QFile>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <functional>
#include <memory>

using namespace StatefulTest;

namespace {
// The group looked at when stored entries are checked. The fixtures spell the same name out in
// their text.
const QString Shortcuts = QStringLiteral("Shortcuts");

// Counts what reaches the collection's own slot, whether or not it forwards.
class CountingCollection : public TavinoroActionCollection
{
public:
    using TavinoroActionCollection::TavinoroActionCollection;
    // Counts calls of the slot, not signals: test_lazyForwarding() uses it to see that an action
    // is not connected at all, which a missing signal alone would not show.
    int triggeredCount = 0;

protected:
    void slotActionTriggered() override
    {
        ++triggeredCount;
        // The base class does the forwarding; without this call actionTriggered would not be
        // emitted.
        TavinoroActionCollection::slotActionTriggered();
    }
};

// The parent owns the action. Its object name is what addAction() falls back on when it is given
// an empty name.
QAction *namedAction(const QString &objectName, QObject *parent)
{
    auto *action = new QAction(parent);
    action->setObjectName(objectName);
    action->setText(objectName);
    return action;
}

// Writes the application's own configuration file, the one that readSettings() uses when no group
// is passed in. Call it before reading.
bool writeFixture(const QString &content)
{
    return ConfigLocation::write(applicationFileName(), content.toUtf8());
}
} // namespace

class TestTavinoroActionCollection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        // Set once before any test, since the name of the configuration file and the default
        // component name depend on it.
        QCoreApplication::setApplicationName(QStringLiteral("velmora-collection-test"));
    }

    void init()
    {
        failOnUnexpectedWarnings();
        // Cleared here as well as in cleanup(), so that files left by an aborted run cannot
        // influence the first test.
        QVERIFY(ConfigLocation::clear());
    }

    void cleanup()
    {
        // Runs after a failed test too, so debug output and the display name that a test switched
        // on do not leak into the next one.
        enableDebugMessages(false);
        QGuiApplication::setApplicationDisplayName(QString());
        QVERIFY(ConfigLocation::clear());
    }

    void test_registrationName_data()
    {
        QTest::addColumn<QString>("objectName");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("expected");

        QTest::newRow("given name") << QString() << QStringLiteral("edit_copy") << QStringLiteral("edit_copy");
        QTest::newRow("object name") << QStringLiteral("edit_copy") << QString() << QStringLiteral("edit_copy");
        QTest::newRow("same name") << QStringLiteral("edit_copy") << QStringLiteral("edit_copy")
                                   << QStringLiteral("edit_copy");
        QTest::newRow("renamed") << QStringLiteral("old_name") << QStringLiteral("new_name")
                                 << QStringLiteral("new_name");
        // The full name contains the action's address, which is not known yet;
        // test_registrationName() completes it.
        QTest::newRow("no name at all") << QString() << QString() << QStringLiteral("unnamed-");
    }

    void test_registrationName()
    {
        QFETCH(QString, objectName);
        QFETCH(QString, name);
        QFETCH(QString, expected);

        // The collection is declared before the action and is therefore destroyed after it, so it
        // sees the action go while it is still alive. Most tests here keep this order.
        TavinoroActionCollection collection;
        QAction action;
        action.setObjectName(objectName);
        enableDebugMessages(true);
        // Only a real change of name is reported. The message is announced just for that row,
        // since an announced message that never comes fails the test.
        if (!objectName.isEmpty() && !name.isEmpty() && objectName != name)
            QTest::ignoreMessage(QtDebugMsg, qPrintable(QStringLiteral("Registering action %1 under new name %2")
                                                            .arg(objectName, name)));
        QCOMPARE(collection.addAction(name, &action), &action);

        // An action without any name is registered as "unnamed-" and its address, which keeps
        // several of them apart within one run.
        if (expected == QLatin1String("unnamed-"))
            expected = QString::asprintf("unnamed-%p", static_cast<void *>(&action));
        QCOMPARE(action.objectName(), expected);
        QCOMPARE(collection.action(expected), &action);
        QCOMPARE(collection.actions(), QList<QAction *>{&action});
        // After a rename the old object name must not find the action any more.
        if (!objectName.isEmpty() && objectName != expected)
            QCOMPARE(collection.action(objectName), nullptr);
    }

    void test_nullAndOutOfRange()
    {
        TavinoroActionCollection collection;
        QSignalSpy changed(&collection, &TavinoroActionCollection::changed);
        // A null action is handed back as null and leaves the collection unchanged, so nothing is
        // signalled.
        QCOMPARE(collection.addAction(QStringLiteral("nothing"), nullptr), nullptr);
        QCOMPARE(changed.count(), 0);

        QAction action;
        collection.addAction(QStringLiteral("one"), &action);
        QCOMPARE(collection.action(0), &action);
        QCOMPARE(collection.action(-1), nullptr);
        // With one action count() is 1, the first index past the end.
        QCOMPARE(collection.action(collection.count()), nullptr);
        QCOMPARE(collection.action(QString()), nullptr);
        QCOMPARE(collection.action(QStringLiteral("two")), nullptr);

        // Taking out an action that was never registered gives null and not the action itself, so
        // the caller can tell the two cases apart.
        QAction stranger;
        QCOMPARE(collection.takeAction(&stranger), nullptr);
        QCOMPARE(collection.takeAction(nullptr), nullptr);
    }

    void test_sameActionSameNameTwice()
    {
        TavinoroActionCollection collection;
        QAction action;
        QSignalSpy inserted(&collection, &TavinoroActionCollection::inserted);
        QSignalSpy changed(&collection, &TavinoroActionCollection::changed);

        QCOMPARE(collection.addAction(QStringLiteral("once"), &action), &action);
        // Repeating the same pair does nothing, hence one `inserted` and one `changed` for two
        // calls.
        QCOMPARE(collection.addAction(QStringLiteral("once"), &action), &action);
        QCOMPARE(inserted.count(), 1);
        QCOMPARE(inserted.first().first().value<QAction *>(), &action);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(collection.count(), 1);
    }

    void test_reregisterUnderNewName()
    {
        TavinoroActionCollection collection;
        QAction first;
        QAction second;
        collection.addAction(QStringLiteral("first"), &first);
        collection.addAction(QStringLiteral("second"), &second);
        QSignalSpy triggered(&collection, &TavinoroActionCollection::actionTriggered);

        collection.addAction(QStringLiteral("renamed"), &first);
        // A rename takes the action out and appends it again, so {first, second} becomes {second,
        // first}. Code that relies on positions has to expect this.
        QCOMPARE(collection.actions(), (QList<QAction *>{&second, &first}));
        QCOMPARE(collection.action(QStringLiteral("first")), nullptr);
        QCOMPARE(collection.action(QStringLiteral("renamed")), &first);
        QCOMPARE(first.objectName(), QStringLiteral("renamed"));

        // Forwarding is connected once, however often the action was registered.
        first.trigger();
        QCOMPARE(triggered.count(), 1);
        QCOMPARE(triggered.first().first().value<QAction *>(), &first);

        // Its destruction is still noticed under the new name.
        QSignalSpy changed(&collection, &TavinoroActionCollection::changed);
        { QAction doomed; collection.addAction(QStringLiteral("a"), &doomed); collection.addAction(QStringLiteral("b"), &doomed); }
        QCOMPARE(collection.action(QStringLiteral("b")), nullptr);
        // Only the two actions from the start are left.
        QCOMPARE(collection.count(), 2);
        // One signal for registering as "a", one for the rename to "b" and one for the destruction
        // at the closing brace.
        QCOMPARE(changed.count(), 3);
    }

    void test_registeringOverAName()
    {
        TavinoroActionCollection collection;
        QAction a;
        QAction b;
        collection.addAction(QStringLiteral("name"), &a);
        QSignalSpy triggered(&collection, &TavinoroActionCollection::actionTriggered);
        QSignalSpy changed(&collection, &TavinoroActionCollection::changed);

        // A name belongs to one action. Registering B takes A out but does not delete it.
        collection.addAction(QStringLiteral("name"), &b);
        // One for taking A out, one for registering B.
        QCOMPARE(changed.count(), 2);
        QCOMPARE(collection.action(QStringLiteral("name")), &b);
        QCOMPARE(collection.actions(), QList<QAction *>{&b});

        // A still works as an action but is no longer forwarded; the listener hears only B.
        a.trigger();
        QCOMPARE(triggered.count(), 0);
        b.trigger();
        QCOMPARE(triggered.count(), 1);
    }

    void test_takeAndRemove()
    {
        TavinoroActionCollection collection;
        QAction kept;
        // The pointer turns null when the action is deleted, which shows the difference between
        // the two ways out: takeAction() gives the action back alive, removeAction() deletes it.
        QPointer<QAction> removed = new QAction;
        collection.addAction(QStringLiteral("kept"), &kept);
        collection.addAction(QStringLiteral("removed"), removed);
        QSignalSpy triggered(&collection, &TavinoroActionCollection::actionTriggered);
        QSignalSpy changed(&collection, &TavinoroActionCollection::changed);

        QCOMPARE(collection.takeAction(&kept), &kept);
        // Counts 1 here and 2 at the end: the repeated takeAction() below finds nothing and
        // signals nothing.
        QCOMPARE(changed.count(), 1);
        kept.trigger();
        QCOMPARE(triggered.count(), 0);
        // Taken out, it is no longer watched either.
        QCOMPARE(collection.takeAction(&kept), nullptr);

        collection.removeAction(removed);
        QVERIFY(removed.isNull());
        QCOMPARE(changed.count(), 2);
        QVERIFY(collection.isEmpty());
    }

    void test_deletedActionLeaves()
    {
        TavinoroActionCollection collection;
        QAction stays;
        // Deleted directly, without telling the collection, which has to notice by itself.
        auto *goes = new QAction;
        collection.addAction(QStringLiteral("stays"), &stays);
        collection.addAction(QStringLiteral("goes"), goes);
        QSignalSpy changed(&collection, &TavinoroActionCollection::changed);

        delete goes;
        QCOMPARE(changed.count(), 1);
        QCOMPARE(collection.actions(), QList<QAction *>{&stays});
        QCOMPARE(collection.action(QStringLiteral("goes")), nullptr);
        // The list closes up: after the deletion index 1 is past the end and not a dangling entry.
        QCOMPARE(collection.action(1), nullptr);
    }

    void test_clearDeletesEachOnce()
    {
        TavinoroActionCollection collection;
        QObject owner;
        auto *first = new QAction(&owner);
        auto *second = new QAction(&owner);
        // Goes with its parent: clear() must not delete it a second time.
        auto *child = new QAction(first);
        // Deleting `first` also deletes `child`, so clear() meets an entry that is already gone.
        // Three deletions are expected for three actions, and one `changed` for each.
        const QList<QAction *> actions{first, second, child};
        int destroyed = 0;
        for (QAction *action : actions) {
            // None of the three has an object name, so each is registered under its address and
            // they do not replace one another.
            collection.addAction(QString(), action);
            connect(action, &QObject::destroyed, this, [&destroyed] { ++destroyed; });
        }
        QSignalSpy changed(&collection, &TavinoroActionCollection::changed);

        collection.clear();
        QCOMPARE(destroyed, 3);
        QCOMPARE(changed.count(), 3);
        QCOMPARE(collection.count(), 0);
        // The actions were really deleted and not just forgotten: their parent has no children
        // left.
        QVERIFY(owner.children().isEmpty());
    }

    void test_groups()
    {
        TavinoroActionCollection collection;
        // Declared before its actions so that it outlives them.
        QActionGroup group(nullptr);
        QAction grouped;
        QAction alsoGrouped;
        QAction single;
        grouped.setActionGroup(&group);
        alsoGrouped.setActionGroup(&group);
        collection.addAction(QStringLiteral("grouped"), &grouped);
        collection.addAction(QStringLiteral("single"), &single);
        collection.addAction(QStringLiteral("also_grouped"), &alsoGrouped);

        // Two of the three actions share a group, so one action remains here and the group is
        // listed once, not once for each member.
        QCOMPARE(collection.actionsWithoutGroup(), QList<QAction *>{&single});
        QCOMPARE(collection.actionGroups(), QList<QActionGroup *>{&group});
    }

    void test_addActionsUsesObjectNames()
    {
        TavinoroActionCollection collection;
        QObject owner;
        QAction *one = namedAction(QStringLiteral("one"), &owner);
        QAction *two = namedAction(QStringLiteral("two"), &owner);
        // No names are passed, so each action is found under its object name, in the order given.
        collection.addActions({one, two});
        QCOMPARE(collection.actions(), (QList<QAction *>{one, two}));
        QCOMPARE(collection.action(QStringLiteral("two")), two);
    }

    void test_componentNames()
    {
        TavinoroActionCollection collection;
        QCOMPARE(collection.componentName(), QString());
        // An empty name is not stored as such but replaced by the application name. Before the
        // first call the component name is really empty.
        collection.setComponentName(QString());
        QCOMPARE(collection.componentName(), QCoreApplication::applicationName());
        collection.setComponentName(QStringLiteral("part"));
        QCOMPARE(collection.componentName(), QStringLiteral("part"));

        // The display name is looked up in steps: the collection's own, then the application's
        // display name, which Qt itself answers with the application name as long as none is set.
        QCOMPARE(collection.componentDisplayName(), QCoreApplication::applicationName());
        // Applies to the whole process; cleanup() resets it.
        QGuiApplication::setApplicationDisplayName(QStringLiteral("Collection Test"));
        QCOMPARE(collection.componentDisplayName(), QStringLiteral("Collection Test"));
        collection.setComponentDisplayName(QStringLiteral("Part"));
        QCOMPARE(collection.componentDisplayName(), QStringLiteral("Part"));
    }

    void test_allCollections()
    {
        // Only the difference is checked, so collections that exist elsewhere in the process do
        // not matter.
        const qsizetype before = TavinoroActionCollection::allCollections().size();
        auto collection = std::make_unique<TavinoroActionCollection>(nullptr, QStringLiteral("listed"));
        QCOMPARE(collection->objectName(), QStringLiteral("listed"));
        QCOMPARE(TavinoroActionCollection::allCollections().size(), before + 1);
        // A new collection is appended to the list, and its destructor takes it out again.
        QCOMPARE(TavinoroActionCollection::allCollections().last(), collection.get());
        collection.reset();
        QCOMPARE(TavinoroActionCollection::allCollections().size(), before);
    }

    void test_lazyForwarding()
    {
        CountingCollection collection;
        QObject owner;
        for (const char *name : {"one", "two", "three"})
            collection.addAction(QString::fromLatin1(name), new QAction(&owner));

        // Nobody listens: the actions are not even connected.
        for (QAction *action : collection.actions())
            action->trigger();
        QCOMPARE(collection.triggeredCount, 0);

        // Connecting to the signal is what makes the collection connect the actions it already
        // has.
        QSignalSpy triggered(&collection, &TavinoroActionCollection::actionTriggered);
        QSignalSpy hovered(&collection, &TavinoroActionCollection::actionHovered);
        // An action added after the listener has to be connected at once. That gives three earlier
        // actions and this one, four in all.
        collection.addAction(QStringLiteral("later"), new QAction(&owner));
        const QList<QAction *> actions = collection.actions();
        for (QAction *action : actions) {
            action->trigger();
            action->hover();
        }
        QCOMPARE(collection.triggeredCount, 4);
        QCOMPARE(triggered.count(), 4);
        QCOMPARE(hovered.count(), 4);
        // Each signal carries the action that caused it, in the order of triggering.
        for (int i = 0; i < actions.size(); ++i) {
            QCOMPARE(triggered.at(i).first().value<QAction *>(), actions.at(i));
            QCOMPARE(hovered.at(i).first().value<QAction *>(), actions.at(i));
        }
    }

    void test_refusedName()
    {
        // In this group `false` refuses an action and `true` allows it. The file has to be there
        // before the actions are registered, since the check happens then.
        QVERIFY(writeFixture(QStringLiteral("[Action Restrictions]\nrefused=false\nallowed=true\n")));
        // Checks that the restriction was read at all, so a fixture that is not found shows up
        // here and not as a puzzling failure below.
        QVERIFY(!YAuthorized::authorizeAction(QStringLiteral("refused")));

        TavinoroActionCollection collection;
        QAction refused;
        QAction allowed;
        QSignalSpy triggered(&collection, &TavinoroActionCollection::actionTriggered);
        collection.addAction(QStringLiteral("refused"), &refused);
        collection.addAction(QStringLiteral("allowed"), &allowed);

        // A refused action stays registered and can be looked up; it is disabled, hidden and
        // silenced instead.
        QCOMPARE(collection.action(QStringLiteral("refused")), &refused);
        QVERIFY(!refused.isEnabled());
        QVERIFY(!refused.isVisible());
        QVERIFY(refused.signalsBlocked());
        QVERIFY(allowed.isEnabled());
        QVERIFY(allowed.isVisible());
        QVERIFY(!allowed.signalsBlocked());

        refused.trigger();
        QCOMPARE(triggered.count(), 0);

        // Blocked signals still let the collection see it go.
        QSignalSpy changed(&collection, &TavinoroActionCollection::changed);
        { QAction doomed; collection.addAction(QStringLiteral("refused"), &doomed); }
        // The new action replaces the refused one under the same name: one signal for taking the
        // old one out, one for registering, one for the destruction.
        QCOMPARE(changed.count(), 3);
        QCOMPARE(collection.action(QStringLiteral("refused")), nullptr);
        // Only `allowed` is left, since the first refused action was replaced.
        QCOMPARE(collection.count(), 1);
    }

    void test_defaultShortcutProperties()
    {
        QAction action;
        // An action that was never given defaults has none, and its shortcuts count as
        // configurable until that is switched off.
        QCOMPARE(TavinoroActionCollection::defaultShortcuts(&action), QList<QKeySequence>());
        QCOMPARE(TavinoroActionCollection::defaultShortcut(&action), QKeySequence());
        QVERIFY(TavinoroActionCollection::isShortcutsConfigurable(&action));

        const QList<QKeySequence> defaults = keys({Qt::CTRL | Qt::Key_D, Qt::Key_F9});
        TavinoroActionCollection::setDefaultShortcuts(&action, defaults);
        // Setting defaults also sets the active shortcuts, so a user's own sequences must be
        // applied after this call.
        QCOMPARE(action.shortcuts(), defaults);
        // The defaults are kept on the action in a dynamic property, so they belong to the action
        // and not to a collection.
        QCOMPARE(action.property("defaultShortcuts").value<QList<QKeySequence>>(), defaults);
        QCOMPARE(TavinoroActionCollection::defaultShortcut(&action), defaults.first());

        TavinoroActionCollection::setDefaultShortcut(&action, QKeySequence(Qt::Key_F2));
        // The single form replaces the whole list: Ctrl+D and F9 are gone and F2 is the only
        // default.
        QCOMPARE(action.shortcuts(), keys({Qt::Key_F2}));
        QCOMPARE(TavinoroActionCollection::defaultShortcuts(&action), keys({Qt::Key_F2}));

        TavinoroActionCollection::setShortcutsConfigurable(&action, false);
        QVERIFY(!TavinoroActionCollection::isShortcutsConfigurable(&action));
        QCOMPARE(action.property("isShortcutConfigurable"), QVariant(false));

        // The invokable form is the same call.
        TavinoroActionCollection collection;
        QVERIFY(QMetaObject::invokeMethod(&collection, "setDefaultShortcuts", Q_ARG(QAction *, &action),
                                          Q_ARG(QList<QKeySequence>, defaults)));
        QCOMPARE(TavinoroActionCollection::defaultShortcuts(&action), defaults);
    }

    void test_readSettings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QKeySequence>>("defaults");
        QTest::addColumn<QList<QKeySequence>>("current");
        QTest::addColumn<bool>("configurable");
        QTest::addColumn<QList<QKeySequence>>("expected");

        const QList<QKeySequence> defaults = keys({Qt::CTRL | Qt::Key_D});
        const QList<QKeySequence> current = keys({Qt::CTRL | Qt::Key_E});
        const QList<QKeySequence> two = keys({Qt::CTRL | Qt::Key_T, Qt::CTRL | Qt::SHIFT | Qt::Key_T});

        // Sequences are separated by a semicolon and a space, and their order is kept; the first
        // is the primary one.
        QTest::newRow("two sequences") << QStringLiteral("[Shortcuts]\naction=Ctrl+T; Ctrl+Shift+T\n")
                                       << defaults << current << true << two;
        // The group exists but has no entry for the action. As default shortcuts are not written,
        // a missing entry means the defaults, and Ctrl+E gives way to Ctrl+D.
        QTest::newRow("no entry: defaults") << QStringLiteral("[Shortcuts]\nother=Ctrl+O\n")
                                            << defaults << current << true << defaults;
        QTest::newRow("no entry, no defaults") << QStringLiteral("[Shortcuts]\nother=Ctrl+O\n")
                                               << QList<QKeySequence>() << current << true
                                               << QList<QKeySequence>();
        // Without the group nothing was ever saved, so the action is left alone and Ctrl+E stays.
        // This differs from a missing entry in a group that exists.
        QTest::newRow("no group: unchanged") << QStringLiteral("[Elsewhere]\naction=Ctrl+T\n")
                                             << defaults << current << true << current;
        QTest::newRow("no file: unchanged") << QString() << defaults << current << true << current;
        // A stored entry is ignored for an action that may not be configured.
        QTest::newRow("not configurable") << QStringLiteral("[Shortcuts]\naction=Ctrl+T\n")
                                          << defaults << current << false << current;
        QTest::newRow("none: no shortcut") << QStringLiteral("[Shortcuts]\naction=none\n")
                                           << defaults << current << true << QList<QKeySequence>();
        // The entry exists, so the defaults do not come back; nothing in it can be used, which
        // leaves the action without a shortcut.
        QTest::newRow("unreadable: no shortcut") << QStringLiteral("[Shortcuts]\naction=Ctrl+NoSuchKey\n")
                                                 << defaults << current << true << QList<QKeySequence>();
        QTest::newRow("unreadable one dropped") << QStringLiteral("[Shortcuts]\naction=Ctrl+NoSuchKey; Ctrl+T\n")
                                                << defaults << current << true << keys({Qt::CTRL | Qt::Key_T});
    }

    void test_readSettings()
    {
        QFETCH(QString, file);
        QFETCH(QList<QKeySequence>, defaults);
        QFETCH(QList<QKeySequence>, current);
        QFETCH(bool, configurable);
        QFETCH(QList<QKeySequence>, expected);

        // An empty text stands for no file at all, not for an empty one.
        if (!file.isEmpty())
            QVERIFY(writeFixture(file));
        TavinoroActionCollection collection;
        QAction action;
        TavinoroActionCollection::setDefaultShortcuts(&action, defaults);
        // Must follow setDefaultShortcuts(), which would overwrite the active shortcuts with the
        // defaults.
        action.setShortcuts(current);
        TavinoroActionCollection::setShortcutsConfigurable(&action, configurable);
        collection.addAction(QStringLiteral("action"), &action);

        collection.readSettings();
        QCOMPARE(action.shortcuts(), expected);
    }

    void test_readSettingsFromGivenGroup()
    {
        QVERIFY(ConfigLocation::write(QStringLiteral("otherrc"), "[Keys]\naction=Ctrl+G\n"));
        QVERIFY(writeFixture(QStringLiteral("[Shortcuts]\naction=Ctrl+T\n")));
        YConfig config(QStringLiteral("otherrc"), YConfig::SimpleConfig);
        YConfigGroup group(&config, QStringLiteral("Keys"));

        TavinoroActionCollection collection;
        QAction action;
        collection.addAction(QStringLiteral("action"), &action);
        // A group passed in is read as it is: Ctrl+G comes from the other file, although the
        // application's own file offers Ctrl+T.
        collection.readSettings(&group);
        QCOMPARE(action.shortcuts(), keys({Qt::CTRL | Qt::Key_G}));

        collection.setConfigGroup(QStringLiteral("Keys"));
        QCOMPARE(collection.configGroup(), QStringLiteral("Keys"));
        // Without an argument the collection reads the configured group name from the
        // application's file. The group is missing there, so the shortcuts stay.
        collection.readSettings();
        // The application's own file has no group "Keys".
        QCOMPARE(action.shortcuts(), keys({Qt::CTRL | Qt::Key_G}));
    }

    void test_configPropertiesNotifyTheirChanges()
    {
        TavinoroActionCollection collection;
        QSignalSpy groupChanged(&collection, &TavinoroActionCollection::configGroupChanged);
        QSignalSpy globalChanged(&collection, &TavinoroActionCollection::configIsGlobalChanged);

        // setProperty() returns true only for a property that the class declares, so this also
        // checks that both can be reached by name, as from QML.
        QVERIFY(collection.setProperty("configGroup", QStringLiteral("Keys")));
        QVERIFY(collection.setProperty("configIsGlobal", true));
        QCOMPARE(groupChanged.count(), 1);
        QCOMPARE(globalChanged.count(), 1);

        // Setting the value that is already there must not notify again.
        collection.setConfigGroup(QStringLiteral("Keys"));
        collection.setConfigGlobal(true);
        QCOMPARE(groupChanged.count(), 1);
        QCOMPARE(globalChanged.count(), 1);
        QCOMPARE(collection.property("configGroup").toString(), QStringLiteral("Keys"));
        QCOMPARE(collection.property("configIsGlobal").toBool(), true);
    }

    void test_writeSettings_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<QList<QKeySequence>>("defaults");
        QTest::addColumn<QList<QKeySequence>>("current");
        QTest::addColumn<bool>("writeAll");
        QTest::addColumn<bool>("global");
        QTest::addColumn<std::optional<QString>>("expected");
        QTest::addColumn<std::optional<QString>>("expectedGlobal");
        QTest::addColumn<QString>("debugMessage");

        const QList<QKeySequence> defaults = keys({Qt::CTRL | Qt::Key_D});
        const QList<QKeySequence> two = keys({Qt::CTRL | Qt::Key_T, Qt::CTRL | Qt::SHIFT | Qt::Key_T});
        const QString twoText = QKeySequence::listToString(two);
        // Means that there is no entry, which is not the same as an entry with an empty text.
        const std::optional<QString> absent;

        // Nothing is expected in either file, and no message either.
        QTest::newRow("default: nothing written") << QString() << defaults << defaults << false << false
                                                  << absent << absent << QString();
        // An entry equal to the defaults is removed and not just skipped, or the old Ctrl+T would
        // come back at the next start. The unrelated `kept` must survive.
        QTest::newRow("default: entry removed") << QStringLiteral("[Shortcuts]\naction=Ctrl+T\nkept=Ctrl+K\n")
                                                << defaults << defaults << false << false << absent << absent
                                                << QStringLiteral("\tremoving action because == default");
        QTest::newRow("changed") << QString() << defaults << two << false << false << std::optional(twoText)
                                 << absent << QStringLiteral("\twriting action = ") + twoText;
        // An empty list differs from the defaults and is written as "none". Without that word the
        // missing entry would read as the defaults.
        QTest::newRow("cleared: none") << QString() << defaults << QList<QKeySequence>() << false << false
                                       << std::optional(QStringLiteral("none")) << absent
                                       << QStringLiteral("\twriting action = none");
        // Writing all stores Ctrl+D even though it is the default.
        QTest::newRow("write all: default written") << QString() << defaults << defaults << true << false
                                                    << std::optional(QStringLiteral("Ctrl+D")) << absent
                                                    << QStringLiteral("\twriting action = Ctrl+D");
        QTest::newRow("write all, no shortcuts") << QString() << QList<QKeySequence>() << QList<QKeySequence>()
                                                 << true << false << std::optional(QStringLiteral("none"))
                                                 << absent << QStringLiteral("\twriting action = none");
        // A global collection writes to the file of global settings; the application's own file
        // gets no entry.
        QTest::newRow("global") << QString() << defaults << two << false << true << absent
                                << std::optional(twoText) << QStringLiteral("\twriting action = ") + twoText;
        // The same two sequences in the other order count as a change, because the first one is
        // the primary shortcut.
        QTest::newRow("order matters") << QString() << two << QList<QKeySequence>{two.at(1), two.at(0)} << false
                                       << false
                                       << std::optional(QKeySequence::listToString({two.at(1), two.at(0)}))
                                       << absent
                                       << QStringLiteral("\twriting action = ")
                + QKeySequence::listToString({two.at(1), two.at(0)});
    }

    void test_writeSettings()
    {
        QFETCH(QString, file);
        QFETCH(QList<QKeySequence>, defaults);
        QFETCH(QList<QKeySequence>, current);
        QFETCH(bool, writeAll);
        QFETCH(bool, global);
        QFETCH(std::optional<QString>, expected);
        QFETCH(std::optional<QString>, expectedGlobal);
        QFETCH(QString, debugMessage);

        if (!file.isEmpty())
            QVERIFY(writeFixture(file));
        TavinoroActionCollection collection;
        collection.setConfigGlobal(global);
        QCOMPARE(collection.configIsGlobal(), global);
        QAction action;
        TavinoroActionCollection::setDefaultShortcuts(&action, defaults);
        // After the defaults again, so that the two lists can differ.
        action.setShortcuts(current);
        collection.addAction(QStringLiteral("action"), &action);

        enableDebugMessages(true);
        // Announced before writing; each row with a message fails if that message does not come.
        if (!debugMessage.isEmpty())
            QTest::ignoreMessage(QtDebugMsg, qPrintable(debugMessage));
        collection.writeSettings(nullptr, writeAll);

        // Both files are checked in every row, so an entry that lands in the wrong one is noticed.
        QCOMPARE(storedEntry(Shortcuts, QStringLiteral("action")), expected);
        QCOMPARE(storedEntry(Shortcuts, QStringLiteral("action"), YConfig::globalsFileName()), expectedGlobal);
        if (file.contains(QLatin1String("kept=")))
            QCOMPARE(storedEntry(Shortcuts, QStringLiteral("kept")), std::optional(QStringLiteral("Ctrl+K")));
    }

    void test_writeSettingsSkips()
    {
        TavinoroActionCollection collection;
        QObject owner;
        const QList<QKeySequence> changed = keys({Qt::CTRL | Qt::Key_1});

        auto *unnamed = new QAction(QStringLiteral("&Nameless"), &owner);
        unnamed->setShortcuts(changed);
        // Gets a name made from its address, which is different in the next run and therefore
        // useless as a key in a file.
        collection.addAction(QString(), unnamed);
        auto *fixed = namedAction(QStringLiteral("fixed"), &owner);
        fixed->setShortcuts(changed);
        TavinoroActionCollection::setShortcutsConfigurable(fixed, false);
        collection.addAction(QString(), fixed);
        auto *one = namedAction(QStringLiteral("one"), &owner);
        // No defaults are set on any of these actions, so Ctrl+1 counts as changed for all of
        // them.
        one->setShortcuts(changed);
        collection.addAction(QString(), one);
        auto *other = namedAction(QStringLiteral("other"), &owner);
        other->setShortcuts(changed);
        collection.addAction(QString(), other);

        // One action given: only its entry.
        collection.writeSettings(nullptr, false, one);
        // The nameless action is not looked at in this call, so no message is announced for it
        // yet.
        QCOMPARE(storedKeys(Shortcuts), QStringList{QStringLiteral("one")});

        // The message names the action by its text, as it has no usable name.
        QTest::ignoreMessage(QtCriticalMsg, "Skipped saving Shortcut for action without name &Nameless!");
        collection.writeSettings(nullptr, true);
        // Even when everything is written, `fixed` is left out, because its shortcuts are not
        // configurable.
        QCOMPARE(storedKeys(Shortcuts), (QStringList{QStringLiteral("one"), QStringLiteral("other")}));
    }

    void test_roundTrip()
    {
        const QList<QKeySequence> defaults = keys({Qt::CTRL | Qt::Key_D});
        const QList<QKeySequence> edited = keys({Qt::CTRL | Qt::Key_E, Qt::Key_F4});
        // Each call acts as one start of an application, with a new collection and a new action.
        // What passes from one to the next is only the file.
        const auto run = [&](const std::function<void(QAction &)> &edit) {
            TavinoroActionCollection collection;
            QAction action;
            TavinoroActionCollection::setDefaultShortcuts(&action, defaults);
            collection.addAction(QStringLiteral("action"), &action);
            collection.readSettings();
            // Kept before the edit, so each call returns what the previous one saved.
            const QList<QKeySequence> read = action.shortcuts();
            if (edit) {
                edit(action);
                collection.writeSettings();
            }
            return read;
        };

        // Another group keeps the file's "Shortcuts" group apart from a missing one.
        QVERIFY(writeFixture(QStringLiteral("[Shortcuts]\nsomething_else=Ctrl+S\n")));
        // The edits chain: this run reads the defaults and saves Ctrl+E and F4, the second reads
        // those and saves none, the third reads none and goes back to the defaults.
        QCOMPARE(run([&](QAction &action) { action.setShortcuts(edited); }), defaults);
        QCOMPARE(run([](QAction &action) { action.setShortcuts(QList<QKeySequence>()); }), edited);
        // Cleared stays cleared after a restart.
        QCOMPARE(run([&](QAction &action) { action.setShortcuts(defaults); }), QList<QKeySequence>());
        // Back at the defaults, the entry has been removed again.
        QCOMPARE(storedEntry(Shortcuts, QStringLiteral("action")), std::nullopt);
        // An empty function means reading only; nothing is written in this run.
        QCOMPARE(run({}), defaults);
    }

    void test_fixtureFromAnotherRun()
    {
        QFile fixture(QStringLiteral(VELMORA_TEST_DATA_DIR "/data/fixturerc"));
        QVERIFY(fixture.open(QIODevice::ReadOnly));
        const QByteArray bytes = fixture.readAll();
        // The test works on a copy, so writeSettings() does not touch the fixture in the source
        // tree.
        QVERIFY(ConfigLocation::write(applicationFileName(), bytes));

        TavinoroActionCollection collection;
        QObject owner;
        const QList<QKeySequence> defaults = keys({Qt::CTRL | Qt::Key_D});
        QHash<QString, QAction *> actions;
        // The names match entries in the fixture, except for `not_stored`, which is there to get
        // its defaults.
        for (const char *name : {"two_shortcuts", "cleared", "unparsable", "not_stored"}) {
            QAction *action = namedAction(QString::fromLatin1(name), &owner);
            TavinoroActionCollection::setDefaultShortcuts(action, defaults);
            collection.addAction(QString(), action);
            actions.insert(action->objectName(), action);
        }

        collection.readSettings();
        QCOMPARE(actions.value(QStringLiteral("two_shortcuts"))->shortcuts(),
                 keys({Qt::CTRL | Qt::Key_T, Qt::CTRL | Qt::SHIFT | Qt::Key_T}));
        QCOMPARE(actions.value(QStringLiteral("cleared"))->shortcuts(), QList<QKeySequence>());
        // Like `cleared`, the unreadable entry leaves no shortcut and does not bring the defaults
        // back.
        QCOMPARE(actions.value(QStringLiteral("unparsable"))->shortcuts(), QList<QKeySequence>());
        QCOMPARE(actions.value(QStringLiteral("not_stored"))->shortcuts(), defaults);

        // Saving what was read changes nothing but the entry that could not be read.
        collection.writeSettings();
        // `not_stored` has its default shortcut and gets no entry.
        QCOMPARE(storedKeys(Shortcuts), (QStringList{QStringLiteral("cleared"), QStringLiteral("two_shortcuts"),
                                                     QStringLiteral("unparsable")}));
        QCOMPARE(storedEntry(Shortcuts, QStringLiteral("two_shortcuts")), std::optional(QStringLiteral("Ctrl+T; Ctrl+Shift+T")));
        QCOMPARE(storedEntry(Shortcuts, QStringLiteral("cleared")), std::optional(QStringLiteral("none")));
        // The unreadable text is lost on saving: the action has no shortcut by then, and that is
        // written as "none".
        QCOMPARE(storedEntry(Shortcuts, QStringLiteral("unparsable")), std::optional(QStringLiteral("none")));

        // Other groups keep every entry as it was.
        QCOMPARE(storedKeys(QStringLiteral("Other Group")), (QStringList{QStringLiteral("key"), QStringLiteral("spaced")}));
        QCOMPARE(storedEntry(QStringLiteral("Other Group"), QStringLiteral("key")), std::optional(QStringLiteral("value")));
        // Spaces at the ends are part of the value and must survive the file being rewritten.
        QCOMPARE(storedEntry(QStringLiteral("Other Group"), QStringLiteral("spaced")),
                 std::optional(QStringLiteral(" leading and trailing ")));
        // A new configuration object over the saved file, to check that a list in a group the
        // collection never uses comes through whole.
        YConfig config(applicationFileName(), YConfig::SimpleConfig);
        QCOMPARE(YConfigGroup(&config, QStringLiteral("General")).readEntry("CommandBarLastUsedActions", QStringList()),
                 (QStringList{QStringLiteral("Open Command Bar"), QStringLiteral("About Ovo")}));
    }
};

QTEST_MAIN(TestTavinoroActionCollection)
#include "tst_tavinoroactioncollection.moc"
