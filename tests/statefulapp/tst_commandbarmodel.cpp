// The command bar's models, as the application hands them out: the rows of the enabled actions
// of its collections, their texts, shortcuts and scores, and the fuzzy filter over them.

#include "statefultestapplication.h"
#include "statefultestsupport.h"
#include "testicontheme.h"
#include "testsupport.h"

#include <yfuzzymatcher.h>

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QSortFilterProxyModel>
#include <QTest>

#include <memory>

using namespace StatefulTest;

namespace {
// The tests see the models through Qt's abstract classes, so the role numbers are written out
// again here. test_columnsAndRoles ties them to the names the model gives them; a role renumbered
// in the model has to change here as well.
constexpr int QActionRole = Qt::UserRole;
constexpr int ScoreRole = Qt::UserRole + 1;
constexpr int DisplayNameRole = Qt::UserRole + 2;
constexpr int ShortcutRole = Qt::UserRole + 3;

// Both models, each under a tester for as long as the fixture lives.
struct CommandBar
{
    // The testers fail the running test on a breach of the model contract, such as a row count
    // that disagrees with the insert signals, even where the test itself compares no more than
    // texts. The models come from the application and are not deleted here, so the application has
    // to be declared before the fixture and outlive it.
    explicit CommandBar(AbstractTavinoroApplication &application)
        : proxy(application.actionsModel())
        , source(proxy->sourceModel())
        , proxyTester(std::make_unique<QAbstractItemModelTester>(proxy))
        , sourceTester(std::make_unique<QAbstractItemModelTester>(source))
    {
    }

    QStringList texts(const QAbstractItemModel *model) const
    {
        QStringList texts;
        for (int row = 0; row < model->rowCount(); ++row)
            texts.append(model->index(row, 0).data().toString());
        return texts;
    }

    QStringList sourceTexts() const { return texts(source); }
    QStringList shownTexts() const { return texts(proxy); }

    // The property is set by name because the proxy is known here as a plain
    // QSortFilterProxyModel. For a name the class does not declare, setProperty() makes a dynamic
    // property, which would filter nothing, and returns false; QVERIFY catches that. A failing
    // QVERIFY leaves this helper, not the test that called it.
    void setFilter(const QString &text) { QVERIFY(proxy->setProperty("filterString", text)); }

    // Members are initialised in the order of declaration: source is taken from proxy, and the
    // testers need both, so this order must stay.
    QSortFilterProxyModel *const proxy;
    QAbstractItemModel *const source;
    std::unique_ptr<QAbstractItemModelTester> proxyTester;
    std::unique_ptr<QAbstractItemModelTester> sourceTester;
};

void storeLastUsed(const QStringList &texts)
{
    YConfig config(applicationFileName());
    YConfigGroup(&config, QStringLiteral("General")).writeEntry("CommandBarLastUsedActions", texts);
}
} // namespace

// Where a test makes its CommandBar matters: what is done to the actions before that shows how the
// models are filled, what is done after it shows how they follow changes. The application is new
// in each test, so no action carries over.
class TestCommandBarModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase()
    {
        // Test mode points QStandardPaths at separate test directories. It has to be on before
        // init() clears the configuration for the first time.
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setApplicationName(QStringLiteral("velmora-commandbar-test"));
        QGuiApplication::setApplicationDisplayName(QString());
        useTestIconTheme();
    }

    void init()
    {
        failOnUnexpectedWarnings();
        QVERIFY(ConfigLocation::clear());
    }

    void cleanup() { QVERIFY(ConfigLocation::clear()); }

    // A text gets its collection's name in front once the rows come from collections of different
    // names. The name loses its accelerator marker: "&File" and "Edit" give "File: Open" and
    // "Edit: Fish & Chips". Two collections both called "Tools" add no prefix, so it is different
    // names that count, not the number of collections.
    void test_rowTexts_data()
    {
        QTest::addColumn<QStringList>("collections");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("one collection") << QStringList{QStringLiteral("&File")}
                                        << QStringList{QStringLiteral("Open"), QStringLiteral("Fish & Chips")};
        QTest::newRow("two collections")
            << QStringList{QStringLiteral("&File"), QStringLiteral("Edit")}
            << QStringList{QStringLiteral("File: Open"), QStringLiteral("Edit: Fish & Chips")};
        QTest::newRow("two collections of one name")
            << QStringList{QStringLiteral("Tools"), QStringLiteral("Tools")}
            << QStringList{QStringLiteral("Open"), QStringLiteral("Fish & Chips")};
    }

    void test_rowTexts()
    {
        QFETCH(QStringList, collections);
        QFETCH(QStringList, expected);

        StatefulTestApplication application;
        application.mainCollection()->setComponentDisplayName(collections.first());
        TavinoroActionCollection *second = collections.size() > 1 ? application.addCollection(collections.at(1))
                                                                  : application.mainCollection();
        application.addTestAction(QStringLiteral("open"), QStringLiteral("&Open"));
        // In an action's text a doubled ampersand stands for a literal one and a single one marks
        // the accelerator, so "Fish && Chips" must come out as "Fish & Chips" and "&Open" as
        // "Open".
        application.addTestAction(QStringLiteral("fish"), QStringLiteral("Fish && Chips"), {}, second);

        const CommandBar bar(application);
        QCOMPARE(bar.sourceTexts(), expected);
        QCOMPARE(bar.shownTexts(), expected);
        for (int row = 0; row < bar.source->rowCount(); ++row)
            QCOMPARE(bar.source->index(row, 0).data(DisplayNameRole).toString(), expected.at(row));
    }

    // The shared action keeps its row under the first collection, and being added to the second
    // gives it no further one. "Own" shows that the second collection is still read and that its
    // name still brings in the prefixes.
    void test_actionInTwoCollectionsHasOneRow()
    {
        StatefulTestApplication application;
        application.mainCollection()->setComponentDisplayName(QStringLiteral("First"));
        TavinoroActionCollection *second = application.addCollection(QStringLiteral("Second"));
        QAction *shared = application.addTestAction(QStringLiteral("shared"), QStringLiteral("Shared"));
        second->addAction(QStringLiteral("shared"), shared);
        application.addTestAction(QStringLiteral("own"), QStringLiteral("Own"), {}, second);

        const CommandBar bar(application);
        QCOMPARE(bar.sourceTexts(), (QStringList{QStringLiteral("First: Shared"), QStringLiteral("Second: Own")}));
    }

    void test_disabledAndTextlessActionsHaveNoRows()
    {
        StatefulTestApplication application;
        application.addTestAction(QStringLiteral("shown"), QStringLiteral("Shown"));
        application.addTestAction(QStringLiteral("disabled"), QStringLiteral("Disabled"))->setEnabled(false);
        application.addTestAction(QStringLiteral("textless"), QString());
        // Qt disables what it hides.
        application.addTestAction(QStringLiteral("hidden"), QStringLiteral("Hidden"))->setVisible(false);

        const CommandBar bar(application);
        QCOMPARE(bar.sourceTexts(), QStringList{QStringLiteral("Shown")});
    }

    // "open" is found in both "Open" and "Reopen", so with this filter the enabled state alone
    // decides whether the first row shows. The source keeps the row of an action disabled later;
    // leaving it out is up to the proxy.
    void test_actionDisabledLaterIsFilteredOut()
    {
        StatefulTestApplication application;
        QAction *first = application.addTestAction(QStringLiteral("first"), QStringLiteral("Open"));
        application.addTestAction(QStringLiteral("second"), QStringLiteral("Reopen"));
        CommandBar bar(application);

        first->setEnabled(false);
        // Listed still while nothing is typed...
        QCOMPARE(bar.shownTexts(), (QStringList{QStringLiteral("Open"), QStringLiteral("Reopen")}));
        // ...but never matched.
        bar.setFilter(QStringLiteral("open"));
        QCOMPARE(bar.shownTexts(), QStringList{QStringLiteral("Reopen")});
        // Disabling it while a text is typed takes it out at once.
        first->setEnabled(true);
        // The filter string is still the same, so the row can come back only if the proxy reacts
        // to the action's own change.
        QCOMPARE(bar.shownTexts(), (QStringList{QStringLiteral("Open"), QStringLiteral("Reopen")}));
        first->setEnabled(false);
        QCOMPARE(bar.shownTexts(), QStringList{QStringLiteral("Reopen")});
    }

    // Neither action has a row at first, yet the model has to keep listening to both: enabling the
    // one and naming the other must each bring in a row.
    void test_actionsThatBecomeListableGetRows()
    {
        StatefulTestApplication application;
        QAction *disabled = application.addTestAction(QStringLiteral("disabled"), QStringLiteral("Disabled"));
        disabled->setEnabled(false);
        QAction *textless = application.addTestAction(QStringLiteral("textless"), QString());
        CommandBar bar(application);
        QVERIFY(bar.sourceTexts().isEmpty());

        disabled->setEnabled(true);
        textless->setText(QStringLiteral("Named"));
        QCOMPARE(bar.sourceTexts(), (QStringList{QStringLiteral("Disabled"), QStringLiteral("Named")}));
    }

    void test_rowsFollowTheCollections()
    {
        StatefulTestApplication application;
        QAction *first = application.addTestAction(QStringLiteral("first"), QStringLiteral("First"));
        CommandBar bar(application);

        application.addTestAction(QStringLiteral("second"), QStringLiteral("Second"));
        QCOMPARE(bar.sourceTexts(), (QStringList{QStringLiteral("First"), QStringLiteral("Second")}));
        // The action is deleted without being taken out of its collection first, so the model must
        // drop the row by itself and not read the dead pointer afterwards.
        delete first;
        QCOMPARE(bar.sourceTexts(), QStringList{QStringLiteral("Second")});
        application.mainCollection()->clear();
        QCOMPARE(bar.source->rowCount(), 0);
    }

    // One setter call must give one dataChanged, so the counts are compared exactly: 1 after the
    // text, 2 after the shortcut. The shortcut is compared in its native form, which differs
    // between platforms.
    void test_rowFollowsItsAction()
    {
        StatefulTestApplication application;
        QAction *action = application.addTestAction(QStringLiteral("action"), QStringLiteral("Before"));
        CommandBar bar(application);
        QSignalSpy changed(bar.source, &QAbstractItemModel::dataChanged);

        action->setText(QStringLiteral("&After"));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(bar.sourceTexts(), QStringList{QStringLiteral("After")});
        action->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_A));
        QCOMPARE(changed.count(), 2);
        QCOMPARE(bar.source->index(0, 1).data().toString(), QKeySequence(Qt::CTRL | Qt::Key_A).toString(QKeySequence::NativeText));
    }

    // Scores count down over the stored texts that name an action. "Gone" is passed over and takes
    // no number, which leaves &Copy, Paste and Cut with 2, 1 and 0. An action that is not stored
    // has -1, so 0 still means used, though least recently.
    void test_lastUsedScores()
    {
        // Most recent first; "Gone" names no action; markers are part of the text.
        storeLastUsed({QStringLiteral("&Copy"), QStringLiteral("Gone"), QStringLiteral("Paste"), QStringLiteral("Cut")});
        StatefulTestApplication application;
        for (const QString &text : {QStringLiteral("Cut"), QStringLiteral("&Copy"), QStringLiteral("Paste"), QStringLiteral("Other")})
            application.addTestAction(text.toLower().remove(QLatin1Char('&')), text);

        const CommandBar bar(application);
        QList<int> scores;
        for (int row = 0; row < bar.source->rowCount(); ++row)
            scores.append(bar.source->index(row, 0).data(ScoreRole).toInt());
        // Cut 0, Copy 2, Paste 1, Other none.
        QCOMPARE(scores, (QList<int>{0, 2, 1, -1}));
        // Nothing asks the proxy to sort: the rows keep their order.
        QCOMPARE(bar.shownTexts(), (QStringList{QStringLiteral("Cut"), QStringLiteral("Copy"), QStringLiteral("Paste"),
                                                QStringLiteral("Other")}));
    }

    // A changed filter resets the proxy once and announces itself once; an equal one must do
    // neither, since a reset makes views drop their selection and current row. The first call
    // passes an empty string, which equals the filter the proxy starts with.
    void test_settingTheSameFilterDoesNothing()
    {
        StatefulTestApplication application;
        application.addTestAction(QStringLiteral("open"), QStringLiteral("Open"));
        CommandBar bar(application);
        QSignalSpy filterChanged(bar.proxy, SIGNAL(filterStringChanged()));
        QSignalSpy reset(bar.proxy, &QAbstractItemModel::modelAboutToBeReset);

        bar.setFilter(QString());
        QCOMPARE(filterChanged.count(), 0);
        QCOMPARE(reset.count(), 0);
        bar.setFilter(QStringLiteral("op"));
        QCOMPARE(filterChanged.count(), 1);
        QCOMPARE(reset.count(), 1);
        bar.setFilter(QStringLiteral("op"));
        QCOMPARE(filterChanged.count(), 1);
        QCOMPARE(reset.count(), 1);
        QCOMPARE(bar.proxy->property("filterString").toString(), QStringLiteral("op"));
    }

    void test_filterMatchesFuzzily_data()
    {
        QTest::addColumn<QString>("filter");
        QTest::newRow("empty") << QString();
        QTest::newRow("prefix") << QStringLiteral("op");
        QTest::newRow("initials") << QStringLiteral("of");
        QTest::newRow("other case") << QStringLiteral("SAVE");
        QTest::newRow("group name") << QStringLiteral("fs");
        QTest::newRow("nothing") << QStringLiteral("zz");
    }

    void test_filterMatchesFuzzily()
    {
        QFETCH(QString, filter);
        StatefulTestApplication application;
        application.mainCollection()->setComponentDisplayName(QStringLiteral("File"));
        TavinoroActionCollection *edit = application.addCollection(QStringLiteral("Edit"));
        application.addTestAction(QStringLiteral("open"), QStringLiteral("&Open File"));
        application.addTestAction(QStringLiteral("save"), QStringLiteral("Save"));
        application.addTestAction(QStringLiteral("copy"), QStringLiteral("Copy"), {}, edit);
        CommandBar bar(application);

        bar.setFilter(filter);
        QStringList expected;
        // The texts are matched as the rows show them, collection name included, so the f of "fs"
        // can come from the "File" in "File: Save". They are gathered in source order; comparing
        // the lists thus also checks that filtering does not sort by score.
        for (const QString &text : bar.sourceTexts()) {
            if (filter.isEmpty() || YFuzzyMatcher::match(filter, text).matched)
                expected.append(text);
        }
        QCOMPARE(bar.shownTexts(), expected);
        if (filter.isEmpty())
            return;
        // Each row got its match's score.
        for (int row = 0; row < bar.source->rowCount(); ++row) {
            // The loop goes over the source, so rows the filter hides are checked too: a row that
            // does not match still has its score overwritten.
            const QModelIndex index = bar.source->index(row, 0);
            QCOMPARE(index.data(ScoreRole).toInt(), YFuzzyMatcher::match(filter, index.data().toString()).score);
        }
    }

    // Column 0 holds the text and column 1 the shortcut. "Open" has two shortcuts, of which the
    // first, Ctrl+O, is reported and F3 is not. ShortcutRole, the action and the score answer
    // alike in both columns.
    void test_columnsAndRoles()
    {
        StatefulTestApplication application;
        QAction *open = application.addTestAction(QStringLiteral("open"), QStringLiteral("&Open"),
                                                  {QKeySequence(Qt::CTRL | Qt::Key_O), QKeySequence(Qt::Key_F3)});
        open->setIcon(QIcon::fromTheme(QStringLiteral("document-open")));
        application.addTestAction(QStringLiteral("plain"), QStringLiteral("Plain"));
        const CommandBar bar(application);
        const QAbstractItemModel *model = bar.source;
        const QString nativeShortcut = QKeySequence(Qt::CTRL | Qt::Key_O).toString(QKeySequence::NativeText);

        QCOMPARE(model->columnCount(), 2);
        QCOMPARE(model->rowCount(model->index(0, 0)), 0);
        QCOMPARE(model->index(0, 1).data().toString(), nativeShortcut);
        QCOMPARE(model->index(1, 1).data().toString(), QString());
        for (int column = 0; column < 2; ++column) {
            QCOMPARE(model->index(0, column).data(ShortcutRole).toString(), nativeShortcut);
            QCOMPARE(model->index(1, column).data(ShortcutRole).toString(), QString());
            QCOMPARE(model->index(0, column).data(QActionRole).value<QAction *>(), open);
            QCOMPARE(model->index(0, column).data(ScoreRole).toInt(), -1);
        }
        // The decoration is the icon's name as a string. An action without an icon gives an empty
        // string in column 0, while column 1 has no decoration at all.
        QCOMPARE(model->index(0, 0).data(Qt::DecorationRole).toString(), QStringLiteral("document-open"));
        QCOMPARE(model->index(1, 0).data(Qt::DecorationRole).toString(), QString());
        QVERIFY(!model->index(0, 1).data(Qt::DecorationRole).isValid());
        QCOMPARE(model->index(0, 0).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft));
        QCOMPARE(model->index(0, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignRight));
        QVERIFY(!model->index(0, 0).data(Qt::ToolTipRole).isValid());

        const QHash<int, QByteArray> roles = model->roleNames();
        QCOMPARE(roles.value(QActionRole), QByteArrayLiteral("qaction"));
        QCOMPARE(roles.value(ScoreRole), QByteArrayLiteral("score"));
        QCOMPARE(roles.value(DisplayNameRole), QByteArrayLiteral("displayName"));
        QCOMPARE(roles.value(ShortcutRole), QByteArrayLiteral("shortcut"));
        QCOMPARE(roles.value(Qt::DisplayRole), QByteArrayLiteral("display"));
        QCOMPARE(roles.value(Qt::DecorationRole), QByteArrayLiteral("decoration"));
    }

    // setData() stores a score yet returns false, so the result does not tell whether the value
    // was taken; a text is refused with the same false. Setting a filter rewrites the scores in
    // the source, and a dataChanged for them would have the proxy look at those rows again in the
    // middle of that.
    void test_scoresAreWrittenSilently()
    {
        StatefulTestApplication application;
        application.addTestAction(QStringLiteral("open"), QStringLiteral("Open"));
        CommandBar bar(application);
        QSignalSpy changed(bar.source, &QAbstractItemModel::dataChanged);
        const QModelIndex index = bar.source->index(0, 0);

        QCOMPARE(bar.source->setData(index, 7, ScoreRole), false);
        QCOMPARE(index.data(ScoreRole).toInt(), 7);
        QCOMPARE(bar.source->setData(index, QStringLiteral("Other"), Qt::EditRole), false);
        QCOMPARE(index.data().toString(), QStringLiteral("Open"));
        QCOMPARE(changed.count(), 0);
    }
};

QTEST_MAIN(TestCommandBarModel)
#include "tst_commandbarmodel.moc"
