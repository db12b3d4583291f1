/*
 * Checks which actions an AbstractTavinoroApplication registers, what they emit, how stored
 * shortcuts and restrictions reach them, and when its models refresh. Tests start from a cleared
 * configuration; one that needs settings writes them to the file before it builds the application.
 * init() makes an owner object that most applications here take as parent. Their main collections
 * get the same parent and outlive them, until cleanup() deletes the owner.
 */
#include "statefultestsupport.h"
#include "testsupport.h"

#include <abstracttavinoroapplication.h>
#include <defaulttavinoroapplication.h>
#include <tavinoroactioncollection.h>
#include <yaboutdata.h>

#include <QAbstractItemModelTester>
#include <QAction>
#include <QGuiApplication>
#include <QPointer>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <memory>

using namespace StatefulTest;

namespace {
// In the order of registration: tests compare this list with the collection's actions position by
// position.
const QStringList StandardNames{
    QStringLiteral("open_ycommand_bar"), QStringLiteral("file_quit"),
    QStringLiteral("options_configure_keybinding"), QStringLiteral("open_about_page"),
    QStringLiteral("open_about_ovo_page"),
};
// Kept out of StandardNames because setupActions() doesn't register it; it appears once a
// configuration view is set.
const QString PreferencesName = QStringLiteral("options_configure");

QStringList names(const QList<QAction *> &actions)
{
    QStringList names;
    for (const QAction *action : actions)
        names.append(action->objectName());
    return names;
}

// The display name ends up in the text of the about action, and the desktop file name decides
// whether the action about Ovo is visible. Call it before the application is set up.
void setAboutData(const QString &displayName, const QString &desktopFileName)
{
    YAboutData data(QCoreApplication::applicationName(), displayName, QStringLiteral("1.0"));
    data.setDesktopFileName(desktopFileName);
    YAboutData::setApplicationData(data);
}

// Parent of the main collections, which outlive their applications.
std::unique_ptr<QObject> g_owner;

// The application has two owners, the returned pointer and g_owner. That works as long as the
// pointer goes first: a deleted QObject leaves its parent's list of children, so cleanup() doesn't
// delete it again.
std::unique_ptr<AbstractTavinoroApplication> makeApplication()
{
    auto application = std::make_unique<AbstractTavinoroApplication>(g_owner.get());
    application->setupActions();
    return application;
}

// Stands for the configuration view: what matters is its open() with an untyped argument.
class View : public QObject
{
    Q_OBJECT

public:
    // One entry per call, holding the argument, so tests can check both the number of calls and
    // what was passed.
    QList<QVariant> calls;
    Q_INVOKABLE void open(const QVariant &defaultModule) { calls.append(defaultModule); }
};

// Returns whatever the test puts in its list, the main collection left out.
class ChangingCollections : public AbstractTavinoroApplication
{
public:
    ChangingCollections()
        : AbstractTavinoroApplication(g_owner.get())
    {
    }

    // Empty until a test fills it, so the models start without rows.
    QList<TavinoroActionCollection *> actionCollections() const override { return collections; }

    QList<TavinoroActionCollection *> collections;
};

// Adds a second collection next to the main one, to show that lookup and settings cover both.
class TwoCollections : public AbstractTavinoroApplication
{
public:
    TwoCollections()
        : AbstractTavinoroApplication(g_owner.get())
        , extra(new TavinoroActionCollection(this, QStringLiteral("extra")))
    {
        // Called in the body, once `extra` is initialised: from here on a virtual call to
        // actionCollections() reaches the override below, which reads `extra`.
        setupActions();
    }

    QList<TavinoroActionCollection *> actionCollections() const override
    {
        return AbstractTavinoroApplication::actionCollections() << extra;
    }

    TavinoroActionCollection *const extra;
};
} // namespace

class TestAbstractTavinoroApplication : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Comes before any configuration access, so the tests read and write in Qt's test
        // locations and leave the user's own files alone.
        QStandardPaths::setTestModeEnabled(true);
        // The file name is built from this: applicationFileName() gives
        // "velmora-application-testrc".
        QCoreApplication::setApplicationName(QStringLiteral("velmora-application-test"));
    }

    void init()
    {
        g_owner = std::make_unique<QObject>();
        failOnUnexpectedWarnings();
        QVERIFY(ConfigLocation::clear());
        // Set anew for each test, because test_aboutOvoVisibility() replaces it.
        setAboutData(QStringLiteral("Application Test"), QStringLiteral("org.ovo.applicationtest"));
    }

    void cleanup()
    {
        // The collections go before the file is cleared, so nothing written during their
        // destruction can reach the next test.
        g_owner.reset();
        QVERIFY(ConfigLocation::clear());
    }

    void test_freshApplication()
    {
        QObject owner;
        auto *application = new AbstractTavinoroApplication(&owner);
        TavinoroActionCollection *collection = application->mainCollection();
        QVERIFY(collection);
        QVERIFY(collection->isEmpty());
        // The collection's parent is the application's parent, not the application itself, which
        // is why it can survive the delete below.
        QCOMPARE(collection->parent(), &owner);
        QCOMPARE(application->actionCollections(), QList<TavinoroActionCollection *>{collection});
        QCOMPARE(application->configurationView(), nullptr);

        // The collection outlives the application, minus the actions the application owned.
        QPointer<TavinoroActionCollection> guard = collection;
        application->setupActions();
        delete application;
        QVERIFY(guard);
        // Five actions less the two that are children of the application, file_quit and
        // options_configure_keybinding, leaves three, still in their old order.
        QCOMPARE(names(guard->actions()), (QStringList{QStringLiteral("open_ycommand_bar"),
                                                       QStringLiteral("open_about_page"),
                                                       QStringLiteral("open_about_ovo_page")}));
    }

    void test_standardActions()
    {
        const auto application = makeApplication();
        TavinoroActionCollection *collection = application->mainCollection();
        QCOMPARE(names(collection->actions()), StandardNames);

        for (const QString &name : StandardNames) {
            QAction *action = application->action(name);
            QVERIFY2(action, qPrintable(name));
            // These two belong to the application and die with it; the other three belong to the
            // collection.
            const bool standard = name == QLatin1String("file_quit") || name == QLatin1String("options_configure_keybinding");
            QCOMPARE(action->parent(), standard ? static_cast<QObject *>(application.get()) : collection);
        }

        QAction *commandBar = application->action(QStringLiteral("open_ycommand_bar"));
        QCOMPARE(commandBar->text(), QStringLiteral("Open Command Bar"));
        const QList<QKeySequence> commandBarKeys{QKeySequence(Qt::CTRL | Qt::ALT | Qt::Key_I)};
        QCOMPARE(commandBar->shortcuts(), commandBarKeys);
        // The defaults must match the current shortcuts, or a fresh action would look as if the
        // user had changed it.
        QCOMPARE(TavinoroActionCollection::defaultShortcuts(commandBar), commandBarKeys);

        QCOMPARE(application->action(QStringLiteral("open_about_page"))->text(), QStringLiteral("About Application Test"));
        QCOMPARE(application->action(QStringLiteral("open_about_ovo_page"))->text(), QStringLiteral("About Ovo"));
        QVERIFY(application->action(QStringLiteral("open_about_page"))->shortcuts().isEmpty());

        // The standard ones keep the defaults they come with.
        QAction *quit = application->action(QStringLiteral("file_quit"));
        QCOMPARE(quit->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Q)});
        QCOMPARE(TavinoroActionCollection::defaultShortcuts(quit), quit->shortcuts());
        QVERIFY(!quit->text().isEmpty());
        QVERIFY(!application->action(QStringLiteral("options_configure_keybinding"))->text().isEmpty());
    }

    void test_refusedActionIsAbsent_data()
    {
        QTest::addColumn<QString>("refused");
        for (const QString &name : StandardNames)
            QTest::newRow(qPrintable(name)) << name;
    }

    void test_refusedActionIsAbsent()
    {
        QFETCH(QString, refused);
        // For file_quit the file reads "[Action Restrictions]" and then "file_quit=false". It has
        // to exist before makeApplication(), because setupActions() leaves refused actions out.
        QVERIFY(ConfigLocation::write(applicationFileName(), "[Action Restrictions]\n" + refused.toUtf8() + "=false\n"));

        const auto application = makeApplication();
        QStringList expected = StandardNames;
        expected.removeOne(refused);
        QCOMPARE(names(application->mainCollection()->actions()), expected);

        // Looking up a missing action warns as well as returning null. The expected message must
        // be announced before the call, and the test fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("Not found action for name \"%1\"").arg(refused)));
        QCOMPARE(application->action(refused), nullptr);
    }

    void test_aboutOvoVisibility_data()
    {
        QTest::addColumn<QString>("desktopFileName");
        QTest::addColumn<bool>("visible");
        QTest::newRow("maker's") << QStringLiteral("org.ovo.app") << true;
        QTest::newRow("someone else's") << QStringLiteral("com.example.app") << false;
        QTest::newRow("other case") << QStringLiteral("Org.Ovo.app") << false;
        // Starts with "org.ovo" but has no dot after it. Together with the row above, this pins
        // the match to the exact, case-sensitive prefix "org.ovo.".
        QTest::newRow("prefix without dot") << QStringLiteral("org.ovoapp") << false;
        QTest::newRow("none") << QString() << false;
    }

    void test_aboutOvoVisibility()
    {
        QFETCH(QString, desktopFileName);
        QFETCH(bool, visible);
        setAboutData(QStringLiteral("Application Test"), desktopFileName);
        const auto application = makeApplication();
        QAction *aboutOvo = application->action(QStringLiteral("open_about_ovo_page"));
        // The action exists in all rows; a foreign desktop file name hides it but doesn't remove
        // it.
        QVERIFY(aboutOvo);
        QCOMPARE(aboutOvo->isVisible(), visible);
    }

    void test_actionsEmitSignals_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("signal");
        QTest::newRow("command bar") << QStringLiteral("open_ycommand_bar") << QByteArray(SIGNAL(openYCommandBarAction()));
        QTest::newRow("key bindings") << QStringLiteral("options_configure_keybinding")
                                      << QByteArray(SIGNAL(shortcutsEditorAction()));
        QTest::newRow("about") << QStringLiteral("open_about_page") << QByteArray(SIGNAL(openAboutPage()));
        QTest::newRow("about ovo") << QStringLiteral("open_about_ovo_page") << QByteArray(SIGNAL(openAboutOvoPage()));
    }

    void test_actionsEmitSignals()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, signal);
        const auto application = makeApplication();
        // QSignalSpy can't be copied, so the list holds shared pointers to the spies.
        QList<std::shared_ptr<QSignalSpy>> spies;
        // All four signals are watched for each action, so one that also emits a wrong signal
        // fails too.
        for (const char *each : {SIGNAL(openYCommandBarAction()), SIGNAL(shortcutsEditorAction()),
                                 SIGNAL(openAboutPage()), SIGNAL(openAboutOvoPage())})
            spies.append(std::make_shared<QSignalSpy>(application.get(), each));

        application->action(name)->trigger();
        // SIGNAL() puts a code digit before the signature while the spy reports it without one, so
        // mid(1) drops it: "2openAboutPage()" becomes "openAboutPage()". The matching spy must
        // count 1 and the other three 0.
        for (const auto &spy : std::as_const(spies))
            QCOMPARE(spy->count(), spy->signal() == signal.mid(1) ? 1 : 0);
    }

    // Follows one preferences action through a first view, no view, a second view and the deletion
    // of that view. The expected signal count rises by one with each real change, from 1 to 4.
    void test_configurationView()
    {
        const auto application = makeApplication();
        TavinoroActionCollection *collection = application->mainCollection();
        QSignalSpy changed(application.get(), &AbstractTavinoroApplication::configurationViewChanged);
        View first;
        auto second = std::make_unique<View>();

        application->setConfigurationView(&first);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(application->configurationView(), &first);
        // A QPointer turns null if the action is deleted, so the later checks also prove that the
        // action is kept and reused.
        QPointer<QAction> preferences = collection->action(PreferencesName);
        QVERIFY(preferences);
        QCOMPARE(preferences->parent(), application.get());
        QVERIFY(preferences->isVisible());
        QCOMPARE(names(collection->actions()), StandardNames + QStringList{PreferencesName});

        // Setting the same view again is no change and must not emit.
        application->setConfigurationView(&first);
        QCOMPARE(changed.count(), 1);

        // Without a view the action is hidden but stays registered.
        application->setConfigurationView(nullptr);
        QCOMPARE(changed.count(), 2);
        QVERIFY(!preferences->isVisible());
        preferences->trigger();
        // Calls to the view are queued, so the event loop has to turn before an empty list proves
        // anything.
        QCoreApplication::processEvents();
        QVERIFY(first.calls.isEmpty());

        application->setConfigurationView(second.get());
        QCOMPARE(changed.count(), 3);
        QCOMPARE(collection->action(PreferencesName), preferences.data());
        QVERIFY(preferences->isVisible());

        // Queued: nothing happens before the event loop turns.
        preferences->trigger();
        QVERIFY(second->calls.isEmpty());
        QCoreApplication::processEvents();
        QCOMPARE(second->calls.size(), 1);
        // The view gets an invalid QVariant, meaning that no default module is asked for.
        QVERIFY(!second->calls.first().isValid());
        QVERIFY(first.calls.isEmpty());

        // A view deleted while set, even with a call on its way, is never called.
        preferences->trigger();
        // The call queued by the line above is still pending when the view dies. The application
        // notices the deletion by itself: its view becomes null, the signal is emitted and the
        // action is hidden.
        second.reset();
        QCOMPARE(application->configurationView(), nullptr);
        QCOMPARE(changed.count(), 4);
        QVERIFY(!preferences->isVisible());
        preferences->trigger();
        QCoreApplication::processEvents();
        QVERIFY(first.calls.isEmpty());
    }

    // The preferences action is created after setupActions() has run, so its stored shortcut has
    // to be applied when the view is set.
    void test_preferencesGetStoredShortcuts()
    {
        QVERIFY(ConfigLocation::write(applicationFileName(), "[Shortcuts]\noptions_configure=Ctrl+F12\n"));
        const auto application = makeApplication();
        View view;
        application->setConfigurationView(&view);
        QCOMPARE(application->action(PreferencesName)->shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_F12)});
    }

    // A refused standard action is left out of the collection, but a refused preferences action is
    // registered and visible, only disabled and with its signals blocked.
    void test_refusedPreferencesStayDisabled()
    {
        QVERIFY(ConfigLocation::write(applicationFileName(), "[Action Restrictions]\noptions_configure=false\n"));
        const auto application = makeApplication();
        View view;
        application->setConfigurationView(&view);
        QAction *preferences = application->action(PreferencesName);
        QVERIFY(preferences);
        QVERIFY(preferences->isVisible());
        QVERIFY(!preferences->isEnabled());
        QVERIFY(preferences->signalsBlocked());
        // Must have no effect even though a view is set.
        preferences->trigger();
        QCoreApplication::processEvents();
        QVERIFY(view.calls.isEmpty());
    }

    // `stored` is the length of the list in the file beforehand, `written` the length expected
    // after the application is gone. At most six entries are written back.
    void test_lastUsedActions_data()
    {
        QTest::addColumn<bool>("readModel");
        QTest::addColumn<int>("stored");
        QTest::addColumn<int>("written");
        QTest::newRow("model never read") << false << 8 << 8;
        QTest::newRow("eight read, six written") << true << 8 << 6;
        QTest::newRow("three read, three written") << true << 3 << 3;
        QTest::newRow("none read, none written") << true << 0 << 0;
    }

    void test_lastUsedActions()
    {
        QFETCH(bool, readModel);
        QFETCH(int, stored);
        QFETCH(int, written);

        QStringList lastUsed;
        for (int i = 1; i <= stored; ++i)
            lastUsed.append(QStringLiteral("Action %1").arg(i));
        {
            // The inner scope destroys this object before the file is read below, so the entries
            // are on disk when the application opens the file with an object of its own.
            YConfig config(applicationFileName());
            YConfigGroup(&config, QStringLiteral("General")).writeEntry("CommandBarLastUsedActions", lastUsed);
            YConfigGroup(&config, QStringLiteral("Other")).writeEntry("kept", QStringLiteral("yes"));
        }
        const QByteArray before = ConfigLocation::read(applicationFileName());

        auto application = makeApplication();
        if (readModel)
            QVERIFY(application->actionsModel());
        // The list is written when the application is destroyed, so this has to come before the
        // checks.
        application.reset();

        if (!readModel) {
            // If the actions model was never read, the application has no list to save and must
            // leave the file unchanged to the byte; all eight entries stay.
            QCOMPARE(ConfigLocation::read(applicationFileName()), before);
            return;
        }
        YConfig config(applicationFileName(), YConfig::SimpleConfig);
        // The first entries are the ones kept: of "Action 1" to "Action 8", mid(0, 6) leaves
        // "Action 1" to "Action 6". With three stored, all three remain.
        QCOMPARE(YConfigGroup(&config, QStringLiteral("General")).readEntry("CommandBarLastUsedActions", QStringList()),
                 lastUsed.mid(0, written));
        // Saving the list must not disturb other groups.
        QCOMPARE(YConfigGroup(&config, QStringLiteral("Other")).readEntry("kept", QString()), QStringLiteral("yes"));
    }

    void test_modelReadsChangeNothing()
    {
        const auto application = makeApplication();

        QAbstractListModel *shortcuts = application->shortcutsModel();
        QVERIFY(shortcuts);
        QCOMPARE(shortcuts->parent(), application.get());
        QSortFilterProxyModel *actions = application->actionsModel();
        QVERIFY(actions);
        QCOMPARE(actions->parent(), application.get());
        QVERIFY(actions->sourceModel());
        QCOMPARE(actions->sourceModel()->parent(), application.get());

        // The spies are made after the first read, so they count just the resets caused by reading
        // again. With unchanged collections there must be none, whether through the getter or the
        // property.
        QSignalSpy shortcutsReset(shortcuts, &QAbstractItemModel::modelAboutToBeReset);
        QSignalSpy actionsReset(actions->sourceModel(), &QAbstractItemModel::modelAboutToBeReset);
        QCOMPARE(application->shortcutsModel(), shortcuts);
        QCOMPARE(application->property("shortcutsModel").value<QAbstractListModel *>(), shortcuts);
        QCOMPARE(application->actionsModel(), actions);
        QCOMPARE(application->property("actionsModel").value<QSortFilterProxyModel *>(), actions);
        QCOMPARE(shortcutsReset.count(), 0);
        QCOMPARE(actionsReset.count(), 0);
        QCOMPARE(shortcuts->rowCount(), StandardNames.size());
    }

    void test_modelsShowChangesAtTheNextRead()
    {
        const auto application = makeApplication();
        // The testers watch the models while rows come and go, and fail the test if a model's
        // signals don't fit its contents.
        QAbstractItemModelTester shortcutsTester(application->shortcutsModel());
        QAbstractItemModelTester actionsTester(application->actionsModel());
        QAbstractItemModelTester commandBarTester(application->actionsModel()->sourceModel());

        auto *added = new QAction(QStringLiteral("Added"), application->mainCollection());
        application->mainCollection()->addAction(QStringLiteral("added"), added);
        // The count is taken through the getter, since that read is what brings the model up to
        // date: five standard actions and the new one make six.
        QCOMPARE(application->shortcutsModel()->rowCount(), StandardNames.size() + 1);
        QCOMPARE(application->actionsModel()->rowCount(), application->mainCollection()->count());

        // Deleting an action also takes it out of its collection, so the next read is back to five
        // rows.
        delete added;
        QCOMPARE(application->shortcutsModel()->rowCount(), StandardNames.size());
        QCOMPARE(application->actionsModel()->rowCount(), application->mainCollection()->count());
    }

    void test_modelsFollowTheCollectionsOfASubclass()
    {
        ChangingCollections application;
        auto *extra = new TavinoroActionCollection(&application, QStringLiteral("extra"));
        extra->addAction(QStringLiteral("extra_action"), new QAction(QStringLiteral("Extra"), extra));
        // The collection exists and has an action, but actionCollections() doesn't return it yet,
        // so both models are empty.
        QCOMPARE(application.shortcutsModel()->rowCount(), 0);
        QCOMPARE(application.actionsModel()->rowCount(), 0);

        // No signal announces this change; the models find it by asking actionCollections() again
        // at the next read.
        application.collections.append(extra);
        QCOMPARE(application.shortcutsModel()->rowCount(), 1);
        QCOMPARE(application.actionsModel()->rowCount(), 1);
        QCOMPARE(application.actionsModel()->index(0, 0).data().toString(), QStringLiteral("Extra"));
    }

    void test_secondCollection()
    {
        QVERIFY(ConfigLocation::write(applicationFileName(), "[Shortcuts]\nextra_only=Ctrl+X\n"));
        TwoCollections application;
        // Declared after the application, so it is destroyed first and leaves a collection that
        // still exists.
        QAction extraOnly;
        application.extra->addAction(QStringLiteral("extra_only"), &extraOnly);

        QCOMPARE(application.action(QStringLiteral("extra_only")), &extraOnly);
        // Lookup covers both collections, so a name from the main one is still found there.
        QCOMPARE(application.action(QStringLiteral("file_quit")), application.mainCollection()->action(QStringLiteral("file_quit")));

        // The action was added after setupActions() had run in the constructor, so its stored
        // shortcut is applied by this explicit read.
        application.readSettings();
        QCOMPARE(extraOnly.shortcuts(), QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_X)});
    }

    void test_defaultApplication()
    {
        QVERIFY(ConfigLocation::write(applicationFileName(), "[Shortcuts]\nopen_ycommand_bar=Ctrl+Shift+P\n"));
        DefaultTavinoroApplication application;
        // Nothing here calls setupActions() or readSettings(): the default application does both
        // by itself, so the stored Ctrl+Shift+P has already replaced the default Ctrl+Alt+I.
        QCOMPARE(names(application.mainCollection()->actions()), StandardNames);
        QCOMPARE(application.action(QStringLiteral("open_ycommand_bar"))->shortcuts(),
                 QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_P)});
        QCOMPARE(application.parent(), nullptr);
        QCOMPARE(application.mainCollection()->parent(), nullptr);
        // The application has no parent, so neither does its main collection, and the test has to
        // delete it.
        delete application.mainCollection();
    }
};

// View and the test class use Q_OBJECT inside a .cpp file, so the moc output has to be included
// after them.
QTEST_MAIN(TestAbstractTavinoroApplication)
#include "tst_abstracttavinoroapplication.moc"
