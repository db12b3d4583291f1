// The shortcuts model, as the application hands it out: one row per configurable action, its
// roles, and the edits the shortcuts editor makes through its invokable methods.

#include "statefultestapplication.h"
#include "statefultestsupport.h"
#include "testicontheme.h"
#include "testsupport.h"

#include <QAbstractItemModelTester>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using namespace StatefulTest;

namespace {
// The values run on from IconNameRole: ShortcutRole is Qt::UserRole + 2 and CollectionNameRole
// Qt::UserRole + 6, so an entry put in between shifts those after it away from the model's
// numbers. ActionNameRole is the display role itself, so a plain view shows the action's text.
enum Role {
    ActionNameRole = Qt::DisplayRole,
    IconNameRole = Qt::UserRole + 1,
    ShortcutRole,
    ShortcutDisplayRole,
    DefaultShortcutRole,
    AlternateShortcutsRole,
    CollectionNameRole,
};

const QKeySequence A(Qt::CTRL | Qt::Key_A);
const QKeySequence B(Qt::CTRL | Qt::Key_B);
const QKeySequence C(Qt::CTRL | Qt::Key_C);
const QKeySequence X(Qt::CTRL | Qt::Key_X);

// The model is known here as a plain QAbstractListModel, so its methods are called by name through
// the meta-object, which is also how QML reaches them. A call that cannot be made ends the run
// with qFatal: the wrappers would otherwise hand back an empty list, which is also what a refused
// edit returns, and a test of refusals would pass without having tested anything.
struct Shortcuts
{
    explicit Shortcuts(AbstractTavinoroApplication &application)
        : model(application.shortcutsModel())
        , tester(std::make_unique<QAbstractItemModelTester>(model))
    {
    }

    // Returns what the model hands back after the edit: the shortcuts that follow the primary one.
    // Position 0 is the primary, and an empty sequence removes an entry. With A and B set, putting
    // C at position 1 leaves A and C and returns C alone.
    QList<QKeySequence> updateShortcut(int row, int position, const QKeySequence &sequence) const
    {
        QList<QKeySequence> result;
        const bool called = QMetaObject::invokeMethod(model, "updateShortcut", Q_RETURN_ARG(QList<QKeySequence>, result),
                                                      Q_ARG(int, row), Q_ARG(int, position),
                                                      Q_ARG(QKeySequence, sequence));
        if (!called)
            qFatal("updateShortcut cannot be called");
        return result;
    }

    QList<QKeySequence> reset(int row) const
    {
        QList<QKeySequence> result;
        if (!QMetaObject::invokeMethod(model, "reset", Q_RETURN_ARG(QList<QKeySequence>, result), Q_ARG(int, row)))
            qFatal("reset cannot be called");
        return result;
    }

    void call(const char *method) const
    {
        if (!QMetaObject::invokeMethod(model, method))
            qFatal("%s cannot be called", method);
    }

    QVariant data(int row, int role) const { return model->index(row, 0).data(role); }

    QStringList names() const
    {
        QStringList names;
        for (int row = 0; row < model->rowCount(); ++row)
            names.append(data(row, ActionNameRole).toString());
        return names;
    }

    QAbstractListModel *const model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

QString native(const QKeySequence &sequence)
{
    return sequence.toString(QKeySequence::NativeText);
}
} // namespace

// The tests work in both directions: some change an action and look at the model, others edit
// through the model and look at the action. The stored configuration is a third place, which edits
// reach with save() and not before.
class TestShortcutsModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("velmora-shortcutsmodel-test"));
        useTestIconTheme();
    }

    void init()
    {
        failOnUnexpectedWarnings();
        QVERIFY(ConfigLocation::clear());
    }

    void cleanup() { QVERIFY(ConfigLocation::clear()); }

    // Pins down what QML can call. Counting from methodOffset() leaves inherited methods out, but
    // signals and slots count as methods too, so a signal added to the model's class fails this
    // test as much as a renamed method does.
    void test_interface()
    {
        StatefulTestApplication application;
        const Shortcuts shortcuts(application);
        const QMetaObject *meta = shortcuts.model->metaObject();
        QStringList methods;
        for (int i = meta->methodOffset(); i < meta->methodCount(); ++i)
            methods.append(QString::fromLatin1(meta->method(i).methodSignature()));
        QCOMPARE(methods, (QStringList{QStringLiteral("updateShortcut(int,int,QKeySequence)"), QStringLiteral("reset(int)"),
                                       QStringLiteral("save()"), QStringLiteral("resetAll()"),
                                       QStringLiteral("emptyKeySequence()")}));
        QCOMPARE(meta->propertyCount(), meta->propertyOffset());

        const QHash<int, QByteArray> expected{
            {ActionNameRole, "actionName"},
            {IconNameRole, "iconName"},
            {ShortcutRole, "shortcut"},
            {ShortcutDisplayRole, "shortcutDisplay"},
            {DefaultShortcutRole, "defaultShortcut"},
            {AlternateShortcutsRole, "alternateShortcuts"},
            {CollectionNameRole, "collectionName"},
        };
        QCOMPARE(shortcuts.model->roleNames(), expected);

        // Starts out as a non-empty sequence, so a call that writes no result into it is noticed.
        QKeySequence empty(Qt::Key_A);
        QVERIFY(QMetaObject::invokeMethod(shortcuts.model, "emptyKeySequence", Q_RETURN_ARG(QKeySequence, empty)));
        QVERIFY(empty.isEmpty());
    }

    // Unlike the command bar's source, this model lists disabled, hidden and textless actions and
    // keeps the "&"; what costs an action its row is being not configurable. An action in two
    // collections has a row for each. Rows go by collection: 0 to 2 are Disabled, Hidden and
    // Shared of the main one, 3 and 4 the textless action and Shared again of the second.
    void test_rows()
    {
        StatefulTestApplication application;
        TavinoroActionCollection *second = application.addCollection(QStringLiteral("Second"));
        QAction *fixed = application.addTestAction(QStringLiteral("fixed"), QStringLiteral("Fixed"));
        TavinoroActionCollection::setShortcutsConfigurable(fixed, false);
        application.addTestAction(QStringLiteral("disabled"), QStringLiteral("Disabled"))->setEnabled(false);
        application.addTestAction(QStringLiteral("hidden"), QStringLiteral("Hidden"))->setVisible(false);
        QAction *shared = application.addTestAction(QStringLiteral("shared"), QStringLiteral("&Shared"));
        application.addTestAction(QStringLiteral("textless"), QString(), {}, second);
        second->addAction(QStringLiteral("shared"), shared);

        const Shortcuts shortcuts(application);
        QCOMPARE(shortcuts.names(), (QStringList{QStringLiteral("Disabled"), QStringLiteral("Hidden"), QStringLiteral("&Shared"),
                                                 QString(), QStringLiteral("&Shared")}));
        QCOMPARE(shortcuts.data(2, CollectionNameRole).toString(), application.mainCollection()->componentDisplayName());
        QCOMPARE(shortcuts.data(4, CollectionNameRole).toString(), QStringLiteral("Second"));
        QCOMPARE(shortcuts.model->rowCount(shortcuts.model->index(0, 0)), 0);
    }

    void test_rowsFollowTheCollections()
    {
        StatefulTestApplication application;
        QAction *first = application.addTestAction(QStringLiteral("first"), QStringLiteral("First"));
        const Shortcuts shortcuts(application);

        QAction *second = application.addTestAction(QStringLiteral("second"), QStringLiteral("Second"));
        QCOMPARE(shortcuts.names(), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
        TavinoroActionCollection::setShortcutsConfigurable(first, false);
        QCOMPARE(shortcuts.names(), QStringList{QStringLiteral("Second")});
        // An invalid value removes the dynamic property, and without it the action counts as
        // configurable. Its row comes back at its old place in front, not at the end. Qt reports
        // such a change by a QDynamicPropertyChangeEvent and not by QAction::changed(), so that
        // signal alone would not be enough for the model to notice.
        first->setProperty("isShortcutConfigurable", QVariant());
        QCOMPARE(shortcuts.names(), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
        delete second;
        QCOMPARE(shortcuts.names(), QStringList{QStringLiteral("First")});
        // Its rows are gone: edits of them do nothing.
        QVERIFY(shortcuts.updateShortcut(1, 0, A).isEmpty());
    }

    void test_rowFollowsItsAction()
    {
        StatefulTestApplication application;
        QAction *action = application.addTestAction(QStringLiteral("action"), QStringLiteral("Before"));
        const Shortcuts shortcuts(application);
        QSignalSpy changed(shortcuts.model, &QAbstractItemModel::dataChanged);

        action->setShortcut(A);
        QCOMPARE(changed.count(), 1);
        QCOMPARE(shortcuts.data(0, ShortcutDisplayRole).toString(), native(A));
        action->setText(QStringLiteral("After"));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(shortcuts.data(0, ActionNameRole).toString(), QStringLiteral("After"));
    }

    // The defaults differ from the current shortcuts where it matters: with A and B set and X as
    // the default, DefaultShortcutRole has to give A, and with nothing set it gives an empty text
    // in spite of X.
    void test_roles_data()
    {
        QTest::addColumn<QList<QKeySequence>>("current");
        QTest::addColumn<QList<QKeySequence>>("defaults");
        QTest::newRow("two shortcuts") << QList<QKeySequence>{A, B} << QList<QKeySequence>{X};
        QTest::newRow("three shortcuts") << QList<QKeySequence>{A, B, C} << QList<QKeySequence>{A, B, C};
        QTest::newRow("one shortcut") << QList<QKeySequence>{A} << QList<QKeySequence>{};
        QTest::newRow("none") << QList<QKeySequence>{} << QList<QKeySequence>{X};
    }

    void test_roles()
    {
        QFETCH(QList<QKeySequence>, current);
        QFETCH(QList<QKeySequence>, defaults);
        StatefulTestApplication application;
        QAction *action = application.addTestAction(QStringLiteral("action"), QStringLiteral("&Action"), defaults);
        action->setShortcuts(current);
        action->setIcon(QIcon::fromTheme(QStringLiteral("document-save")));
        const Shortcuts shortcuts(application);

        QStringList texts;
        for (const QKeySequence &sequence : current)
            texts.append(native(sequence));
        QCOMPARE(shortcuts.data(0, ActionNameRole).toString(), QStringLiteral("&Action"));
        QCOMPARE(shortcuts.data(0, IconNameRole).toString(), QStringLiteral("document-save"));
        QCOMPARE(shortcuts.data(0, ShortcutRole).value<QKeySequence>(), current.value(0));
        QCOMPARE(shortcuts.data(0, ShortcutDisplayRole).toString(), texts.join(QStringLiteral(", ")));
        // The current primary shortcut, whatever the defaults.
        QCOMPARE(shortcuts.data(0, DefaultShortcutRole).toString(), native(current.value(0)));
        const QVariant alternates = shortcuts.data(0, AlternateShortcutsRole);
        // With fewer than two shortcuts the role has no value at all, not an empty list: A and B
        // give a list of B, A alone gives an invalid variant.
        if (current.size() > 1)
            QCOMPARE(alternates.value<QList<QKeySequence>>(), current.mid(1));
        else
            QVERIFY(!alternates.isValid());
        QVERIFY(!shortcuts.data(0, Qt::ToolTipRole).isValid());
    }

    // A position at or past the end appends: C at position 7 of a list of one gives A, C, with no
    // empty entries in between. An empty sequence removes, and later entries move up, so removing
    // A from A, B, C makes B the primary. Removing past the end changes nothing.
    void test_updateShortcut_data()
    {
        QTest::addColumn<QList<QKeySequence>>("before");
        QTest::addColumn<int>("position");
        QTest::addColumn<QKeySequence>("sequence");
        QTest::addColumn<QList<QKeySequence>>("after");
        QTest::newRow("first of none") << QList<QKeySequence>{} << 0 << X << QList<QKeySequence>{X};
        QTest::newRow("nothing into none") << QList<QKeySequence>{} << 0 << QKeySequence() << QList<QKeySequence>{};
        QTest::newRow("past the end of none") << QList<QKeySequence>{} << 1 << X << QList<QKeySequence>{X};
        QTest::newRow("remove the second") << QList<QKeySequence>{A, B} << 1 << QKeySequence() << QList<QKeySequence>{A};
        QTest::newRow("replace the second") << QList<QKeySequence>{A, B} << 1 << C << QList<QKeySequence>{A, C};
        QTest::newRow("remove the primary") << QList<QKeySequence>{A, B, C} << 0 << QKeySequence() << QList<QKeySequence>{B, C};
        QTest::newRow("append") << QList<QKeySequence>{A, B} << 2 << C << QList<QKeySequence>{A, B, C};
        QTest::newRow("far past the end") << QList<QKeySequence>{A} << 7 << C << QList<QKeySequence>{A, C};
        QTest::newRow("remove past the end") << QList<QKeySequence>{A} << 3 << QKeySequence() << QList<QKeySequence>{A};
    }

    void test_updateShortcut()
    {
        QFETCH(QList<QKeySequence>, before);
        QFETCH(int, position);
        QFETCH(QKeySequence, sequence);
        QFETCH(QList<QKeySequence>, after);
        StatefulTestApplication application;
        // Takes row 0, so that an edit of the wrong row is noticed. It holds X already, and the
        // "first of none" case still gives X to the second action: the model does not refuse a
        // shortcut that another action has.
        application.addTestAction(QStringLiteral("other"), QStringLiteral("Other"), {X});
        QAction *action = application.addTestAction(QStringLiteral("action"), QStringLiteral("Action"), before);
        const Shortcuts shortcuts(application);
        // One signal is wanted in two opposite cases: where the action's shortcuts change, which
        // the action reports by itself too, and where they stay the same, as when removing past
        // the end.
        QSignalSpy changed(shortcuts.model, &QAbstractItemModel::dataChanged);

        const QList<QKeySequence> alternates = shortcuts.updateShortcut(1, position, sequence);
        QCOMPARE(action->shortcuts(), after);
        QCOMPARE(alternates, after.mid(1));
        // One signal for the row, with every role.
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.at(0).at(0).toModelIndex(), shortcuts.model->index(1, 0));
        QCOMPARE(changed.at(0).at(1).toModelIndex(), shortcuts.model->index(1, 0));
        QVERIFY(changed.at(0).at(2).value<QList<int>>().isEmpty());
        // Nothing is stored until save().
        QCOMPARE(storedEntry(QStringLiteral("Shortcuts"), QStringLiteral("action")), std::nullopt);
    }

    void test_updateShortcutRefusesBadRowsAndPositions_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("position");
        QTest::newRow("negative position") << 0 << -1;
        QTest::newRow("negative row") << -1 << 0;
        QTest::newRow("row past the end") << 1 << 0;
    }

    void test_updateShortcutRefusesBadRowsAndPositions()
    {
        QFETCH(int, row);
        QFETCH(int, position);
        StatefulTestApplication application;
        QAction *action = application.addTestAction(QStringLiteral("action"), QStringLiteral("Action"), {A, B});
        const Shortcuts shortcuts(application);
        QSignalSpy changed(shortcuts.model, &QAbstractItemModel::dataChanged);

        // The action has two shortcuts, so an edit that went through would return an alternate;
        // the empty list therefore shows a refusal.
        QVERIFY(shortcuts.updateShortcut(row, position, C).isEmpty());
        QCOMPARE(action->shortcuts(), (QList<QKeySequence>{A, B}));
        QCOMPARE(changed.count(), 0);
        // reset() takes no position, so in the negative position case row 0 is valid and a reset
        // of it would do its work. That case is left out.
        if (position >= 0)
            QVERIFY(shortcuts.reset(row).isEmpty());
        QCOMPARE(changed.count(), 0);
    }

    void test_reset_data()
    {
        QTest::addColumn<bool>("hasDefaults");
        QTest::addColumn<bool>("edited");
        QTest::newRow("as the defaults") << true << false;
        QTest::newRow("edited") << true << true;
        QTest::newRow("without defaults") << false << true;
    }

    void test_reset()
    {
        QFETCH(bool, hasDefaults);
        QFETCH(bool, edited);
        StatefulTestApplication application;
        QAction *action = application.addTestAction(QStringLiteral("action"), QStringLiteral("Action"), {A, B, C});
        // Removing the property leaves the action without defaults, and a reset then means no
        // shortcuts at all: X goes and the list is empty.
        if (!hasDefaults)
            action->setProperty("defaultShortcuts", QVariant());
        if (edited)
            action->setShortcuts({X});
        const Shortcuts shortcuts(application);
        QSignalSpy changed(shortcuts.model, &QAbstractItemModel::dataChanged);

        const QList<QKeySequence> expected = hasDefaults ? QList<QKeySequence>{A, B, C} : QList<QKeySequence>{};
        // As with updateShortcut(), the result is what follows the primary: B and C, or nothing
        // without defaults. The single signal is due even when the shortcuts were the defaults
        // already.
        QCOMPARE(shortcuts.reset(0), expected.mid(1));
        QCOMPARE(action->shortcuts(), expected);
        QCOMPARE(changed.count(), 1);
    }

    // The stored file overrides the shortcuts of both actions. After resetAll() they equal their
    // defaults, and save() removes such entries instead of writing the defaults out. "unknown"
    // names no action and "Other" is another group, so both have to survive.
    void test_resetAllThenSaveRemovesEveryEntry()
    {
        QVERIFY(ConfigLocation::write(applicationFileName(),
                                      "[Shortcuts]\nfirst=Ctrl+X\nsecond=none\nunknown=Ctrl+U\n[Other]\nkept=yes\n"));
        StatefulTestApplication application;
        application.addTestAction(QStringLiteral("first"), QStringLiteral("First"), {A});
        application.addTestAction(QStringLiteral("second"), QStringLiteral("Second"), {B});
        application.readSettings();
        const Shortcuts shortcuts(application);
        // Shows that the stored X has replaced the default A, so resetAll() has something to undo.
        QCOMPARE(application.action(QStringLiteral("first"))->shortcuts(), QList<QKeySequence>{X});

        shortcuts.call("resetAll");
        shortcuts.call("save");
        QCOMPARE(storedKeys(QStringLiteral("Shortcuts")), QStringList{QStringLiteral("unknown")});
        QCOMPARE(storedEntry(QStringLiteral("Other"), QStringLiteral("kept")), std::optional<QString>(QStringLiteral("yes")));
    }

    // Rows run on across collections, so row 1 is the action of the second one. C at position 1 is
    // appended to B, and the two are stored as one list in portable form, whatever the platform.
    // "Kept" still has its default and gets no entry.
    void test_saveWritesTheEditedAction()
    {
        StatefulTestApplication application;
        TavinoroActionCollection *second = application.addCollection(QStringLiteral("Second"));
        application.addTestAction(QStringLiteral("kept"), QStringLiteral("Kept"), {A});
        application.addTestAction(QStringLiteral("edited"), QStringLiteral("Edited"), {B}, second);
        const Shortcuts shortcuts(application);

        shortcuts.updateShortcut(1, 1, C);
        shortcuts.call("save");
        QCOMPARE(storedKeys(QStringLiteral("Shortcuts")), QStringList{QStringLiteral("edited")});
        QCOMPARE(storedEntry(QStringLiteral("Shortcuts"), QStringLiteral("edited")),
                 std::optional<QString>(QKeySequence::listToString({B, C})));
    }
};

QTEST_MAIN(TestShortcutsModel)
#include "tst_shortcutsmodel.moc"
