/*
 * Checks a proxy that shows a tree as a flat list in which rows can be expanded and collapsed.
 * Before a test, init() builds a small tree, puts a fresh proxy on it and attaches Qt's model
 * tester; tests then change the tree or the expansion and inspect the proxy's rows, roles and
 * signals. verifyAgainstSource() is the shared oracle: it works out the expected rows and tree
 * roles from the source items and compares them with the proxy. Names stand for rows in the
 * helpers, because row numbers shift whenever something above them opens or closes.
 */
#include "testsupport.h"

#include <ydescendantsproxymodel.h>

#include <QAbstractItemModelTester>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickView>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStringListModel>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>

using Proxy = YDescendantsProxyModel;

namespace {
// A (A1 (A1a), A2), B (B1), C: three depths, a last child with and without children, and a
// collapsed parent between expanded ones.
void fillFixture(QStandardItemModel &model)
{
    // Children are attached before their top-level item joins the model, so a proxy that is
    // already connected sees A and B arrive with their subtrees in place. The model takes
    // ownership of the items.
    auto *a = new QStandardItem(QStringLiteral("A"));
    auto *a1 = new QStandardItem(QStringLiteral("A1"));
    a1->appendRow(new QStandardItem(QStringLiteral("A1a")));
    a->appendRow(a1);
    a->appendRow(new QStandardItem(QStringLiteral("A2")));
    auto *b = new QStandardItem(QStringLiteral("B"));
    b->appendRow(new QStandardItem(QStringLiteral("B1")));
    model.appendRow(a);
    model.appendRow(b);
    model.appendRow(new QStandardItem(QStringLiteral("C")));
}

using Ranges = QList<QPair<int, int>>;
}

class TestDescendantsProxyModel : public QObject
{
    Q_OBJECT

private:
    // Searches the whole source tree, so it also finds items the proxy hides. The first match
    // wins, which is why names in the fixture are unique; an unknown name gives null.
    QStandardItem *item(const QString &name) const
    {
        const QList<QStandardItem *> found =
            m_source->findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
        return found.isEmpty() ? nullptr : found.first();
    }

    // Finds only rows the proxy shows at the moment. A row under a collapsed parent gives -1, just
    // like an unknown name, and expandChildren() answers -1 with an out of range warning.
    int rowOf(const QString &name) const
    {
        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            if (m_proxy->index(row, 0).data().toString() == name)
                return row;
        }
        return -1;
    }

    QStringList visibleRows() const
    {
        QStringList names;
        for (int row = 0; row < m_proxy->rowCount(); ++row)
            names.append(m_proxy->index(row, 0).data().toString());
        return names;
    }

    // Names must be given parent first: A1 has no row to expand until A is open.
    void expand(const QStringList &names)
    {
        for (const QString &name : names)
            m_proxy->expandChildren(rowOf(name));
    }

    // Collects the first and last row of the dataChanged signals that concern the role. An empty
    // role list counts as a match, since in Qt it means that any role may have changed.
    static Ranges changedRanges(const QSignalSpy &spy, int role)
    {
        Ranges ranges;
        for (const QList<QVariant> &arguments : spy) {
            const QList<int> roles = arguments.at(2).value<QList<int>>();
            if (roles.isEmpty() || roles.contains(role))
                ranges.append({arguments.at(0).toModelIndex().row(),
                               arguments.at(1).toModelIndex().row()});
        }
        return ranges;
    }

    // Both ends of a range belong to it, as in dataChanged itself.
    static bool covers(const Ranges &ranges, int row)
    {
        return std::any_of(ranges.cbegin(), ranges.cend(), [row](const QPair<int, int> &range) {
            return range.first <= row && row <= range.second;
        });
    }

    // Checks every visible row against the source: the rows are the source's, depth first,
    // below exactly the expanded rows, and each row's roles follow from its place in the tree.
    void verifyAgainstSource()
    {
        // The order comes from the source items alone. The proxy is asked only whether a row is
        // expanded, so a missing, extra or misplaced row shows up as a mismatch below.
        QList<QStandardItem *> expected;
        // A std::function rather than auto, because the lambda has to capture itself by reference
        // to recurse.
        std::function<void(QStandardItem *)> visit = [&](QStandardItem *parent) {
            for (int r = 0; r < parent->rowCount(); ++r) {
                QStandardItem *child = parent->child(r);
                expected.append(child);
                const QModelIndex shown = m_proxy->mapFromSource(child->index());
                if (shown.isValid() && shown.data(Proxy::ExpandedRole).toBool())
                    visit(child);
            }
        };
        visit(m_source->invisibleRootItem());
        // Has to come before the loop, which reads expected.at(row) for each proxy row and would
        // run past the end if the proxy had more rows.
        QCOMPARE(m_proxy->rowCount(), expected.size());

        for (int row = 0; row < m_proxy->rowCount(); ++row) {
            const QModelIndex index = m_proxy->index(row, 0);
            QStandardItem *source = expected.at(row);
            QCOMPARE(m_proxy->mapToSource(index), source->index());
            QCOMPARE(m_proxy->mapFromSource(source->index()), index);
            QCOMPARE(index.data().toString(), source->text());

            // One flag per level, outermost ancestor first: true if that item has a later sibling.
            // For A1a the walk up gives false (row 0 of 1), true for A1 (row 0 of 2) and true for
            // A (row 0 of 3), prepended to {true, true, false}. The length of the list, 3, is also
            // the expected level.
            QVariantList flags;
            for (QStandardItem *it = source; it; it = it->parent()) {
                // A top-level item has a null parent(), so its siblings are counted on the model.
                const int siblings = it->parent() ? it->parent()->rowCount() : m_source->rowCount();
                flags.prepend(it->row() < siblings - 1);
            }
            QCOMPARE(index.data(Proxy::LevelRole).toInt(), flags.size());
            QCOMPARE(index.data(Proxy::HasSiblingsRole).toList(), flags);
            QCOMPARE(index.data(Proxy::ExpandableRole).toBool(), source->hasChildren());
            // A leaf must not claim to be expanded, even if it had children earlier and lost them
            // while open.
            if (!source->hasChildren())
                QCOMPARE(index.data(Proxy::ExpandedRole).toBool(), false);
        }
    }

    // Declared before the proxy so that it is destroyed after it, the same order cleanup() uses.
    std::unique_ptr<QStandardItemModel> m_source;
    std::unique_ptr<Proxy> m_proxy;

private Q_SLOTS:
    void init()
    {
        failOnUnexpectedWarnings();
        m_source = std::make_unique<QStandardItemModel>();
        fillFixture(*m_source);
        m_proxy = std::make_unique<Proxy>();
        // Fatal: a broken model contract stops the test where it happens.
        new QAbstractItemModelTester(m_proxy.get(),
                                     QAbstractItemModelTester::FailureReportingMode::Fatal,
                                     m_proxy.get());
        // Comes after the tester is attached, so that the tester also watches the proxy go from
        // empty to filled. The tester is a child of the proxy and is deleted with it.
        m_proxy->setSourceModel(m_source.get());
    }

    void cleanup()
    {
        // The proxy goes first, so that ordinary teardown does not pull the source from under it;
        // test_sourceDestroyed() does that on purpose.
        m_proxy.reset();
        m_source.reset();
    }

    void test_initialRowsFollowExpandsByDefault_data()
    {
        QTest::addColumn<bool>("expandsByDefault");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("collapsed") << false << QStringList{"A", "B", "C"};
        QTest::newRow("expanded") << true << QStringList{"A", "A1", "A1a", "A2", "B", "B1", "C"};
    }

    void test_initialRowsFollowExpandsByDefault()
    {
        QFETCH(bool, expandsByDefault);
        QFETCH(QStringList, visible);
        QSignalSpy changed(m_proxy.get(), &Proxy::expandsByDefaultChanged);
        m_proxy->setExpandsByDefault(expandsByDefault);
        // The setting starts as false, so only the "expanded" case is a change and may emit the
        // signal.
        QCOMPARE(changed.size(), expandsByDefault ? 1 : 0);
        QCOMPARE(visibleRows(), visible);
        verifyAgainstSource();

        // The same rows when the source comes after the setting.
        Proxy late;
        // A second proxy on the same source: expansion belongs to the proxy, so the two do not
        // affect each other.
        late.setExpandsByDefault(expandsByDefault);
        late.setSourceModel(m_source.get());
        QCOMPARE(late.rowCount(), visible.size());
    }

    void test_roles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("level");
        QTest::addColumn<QVariantList>("hasSiblings");
        QTest::addColumn<bool>("expandable");
        QTest::addColumn<bool>("expanded");
        // Expected values once A and A1 have been expanded. Levels start at 1, and the sibling
        // list has as many entries as the level.
        QTest::newRow("A") << "A" << 1 << QVariantList{true} << true << true;
        QTest::newRow("A1") << "A1" << 2 << QVariantList{true, true} << true << true;
        QTest::newRow("A1a") << "A1a" << 3 << QVariantList{true, true, false} << false << false;
        QTest::newRow("A2") << "A2" << 2 << QVariantList{true, false} << false << false;
        // B is expandable but not expanded, which keeps the two roles apart: one follows from the
        // source's children, the other from the proxy's state.
        QTest::newRow("B") << "B" << 1 << QVariantList{true} << true << false;
        QTest::newRow("C") << "C" << 1 << QVariantList{false} << false << false;
    }

    void test_roles()
    {
        QFETCH(QString, name);
        QFETCH(int, level);
        QFETCH(QVariantList, hasSiblings);
        QFETCH(bool, expandable);
        QFETCH(bool, expanded);
        expand({"A", "A1"});
        const int row = rowOf(name);
        // Stops a hidden or misspelt name here, before an invalid index returns empty data that
        // could pass for 0 or false.
        QVERIFY(row >= 0);
        const QModelIndex index = m_proxy->index(row, 0);
        QCOMPARE(index.data(Proxy::LevelRole).toInt(), level);
        QCOMPARE(index.data(Proxy::HasSiblingsRole).toList(), hasSiblings);
        QCOMPARE(index.data(Proxy::ExpandableRole).toBool(), expandable);
        QCOMPARE(index.data(Proxy::ExpandedRole).toBool(), expanded);
    }

    void test_roleNames()
    {
        const QHash<int, QByteArray> names = m_proxy->roleNames();
        const QHash<int, QByteArray> sourceNames = m_source->roleNames();
        // The proxy must keep the source's names under the same role numbers, or delegates written
        // for the source would lose their data.
        for (auto it = sourceNames.cbegin(); it != sourceNames.cend(); ++it)
            QCOMPARE(names.value(it.key()), it.value());
        const QList<QPair<int, QByteArray>> own = {
            {Proxy::LevelRole, "yDescendantLevel"},
            {Proxy::HasSiblingsRole, "yDescendantHasSiblings"},
            {Proxy::ExpandableRole, "yDescendantExpandable"},
            {Proxy::ExpandedRole, "yDescendantExpanded"},
        };
        for (const auto &[role, name] : own) {
            // A role number shared with the source would hide the source's data behind the proxy's
            // own value.
            QVERIFY(!sourceNames.contains(role));
            QCOMPARE(names.value(role), name);
        }
        // With the checks above, an equal count shows that the proxy adds its four roles and
        // nothing else.
        QCOMPARE(names.size(), sourceNames.size() + own.size());
    }

    // Toggles run from left to right, and a name that appears again closes the row it opened
    // before.
    void test_toggleChildren_data()
    {
        QTest::addColumn<QStringList>("toggles");
        QTest::addColumn<QStringList>("visible");
        QTest::newRow("expand top level") << QStringList{"A"} << QStringList{"A", "A1", "A2", "B", "C"};
        QTest::newRow("expand last top level") << QStringList{"B"} << QStringList{"A", "B", "B1", "C"};
        QTest::newRow("expand nested")
            << QStringList{"A", "A1"} << QStringList{"A", "A1", "A1a", "A2", "B", "C"};
        QTest::newRow("collapse nested")
            << QStringList{"A", "A1", "A1"} << QStringList{"A", "A1", "A2", "B", "C"};
        QTest::newRow("collapse hides the subtree")
            << QStringList{"A", "A1", "A"} << QStringList{"A", "B", "C"};
        // A1 is still open when A closes. After A opens again, A1 is back but A1a is not:
        // collapsing a row forgets what was expanded below it.
        QTest::newRow("children come back collapsed")
            << QStringList{"A", "A1", "A", "A"} << QStringList{"A", "A1", "A2", "B", "C"};
        QTest::newRow("leaf") << QStringList{"C"} << QStringList{"A", "B", "C"};
    }

    void test_toggleChildren()
    {
        QFETCH(QStringList, toggles);
        QFETCH(QStringList, visible);
        for (const QString &name : std::as_const(toggles)) {
            // The row is looked up for each toggle, since the one before may have moved it or
            // brought it into view. Checking after each step pins a failure to the toggle that
            // caused it.
            m_proxy->toggleChildren(rowOf(name));
            verifyAgainstSource();
        }
        QCOMPARE(visibleRows(), visible);
    }

    void test_toggleSignals()
    {
        // Done before the spies exist, so that only the signals of the toggles under test are
        // counted.
        expand({"A"});
        QSignalSpy inserted(m_proxy.get(), &QAbstractItemModel::rowsInserted);
        QSignalSpy removed(m_proxy.get(), &QAbstractItemModel::rowsRemoved);
        QSignalSpy changed(m_proxy.get(), &QAbstractItemModel::dataChanged);
        const int a1 = rowOf("A1");

        m_proxy->toggleChildren(a1);
        QCOMPARE(inserted.size(), 1);
        // Arguments 1 and 2 of rowsInserted are the first and last new row. A1 is at row 1 and has
        // one child, so both are 2.
        QCOMPARE(inserted.first().at(1).toInt(), a1 + 1);
        QCOMPARE(inserted.first().at(2).toInt(), a1 + 1);
        QCOMPARE(changedRanges(changed, Proxy::ExpandedRole), (Ranges{{a1, a1}}));

        // Collapsing the top row takes A1's shown child with it.
        changed.clear();
        m_proxy->toggleChildren(0);
        QCOMPARE(removed.size(), 1);
        // The rows are A, A1, A1a, A2, B, C, so closing A must remove rows 1 to 3 in a single
        // step, nested child included.
        QCOMPARE(removed.first().at(1).toInt(), 1);
        QCOMPARE(removed.first().at(2).toInt(), 3);
        QCOMPARE(changedRanges(changed, Proxy::ExpandedRole), (Ranges{{0, 0}}));

        // Expanding an expanded row or collapsing a collapsed one changes nothing.
        inserted.clear();
        removed.clear();
        changed.clear();
        // C is a leaf and B is still collapsed, so the first two calls do nothing. The third opens
        // B, and the fourth finds it open; hence one insertion and one dataChanged for all four.
        m_proxy->expandChildren(rowOf("C"));
        m_proxy->collapseChildren(rowOf("B"));
        m_proxy->expandChildren(rowOf("B"));
        m_proxy->expandChildren(rowOf("B"));
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(removed.size(), 0);
        QCOMPARE(changed.size(), 1);
    }

    void test_outOfRangeRowWarns_data()
    {
        QTest::addColumn<QString>("function");
        QTest::addColumn<int>("row");
        // The collapsed fixture has rows 0 to 2, so -1 and 3 are the nearest values outside it on
        // either side.
        for (const char *function : {"toggleChildren", "expandChildren", "collapseChildren"}) {
            QTest::addRow("%s before", function) << QString::fromLatin1(function) << -1;
            QTest::addRow("%s after", function) << QString::fromLatin1(function) << 3;
        }
    }

    void test_outOfRangeRowWarns()
    {
        QFETCH(QString, function);
        QFETCH(int, row);
        QSignalSpy inserted(m_proxy.get(), &QAbstractItemModel::rowsInserted);
        // Must be set up before the call. The pattern begins with the function's name, so the
        // warning has to say which of the three was misused.
        QTest::ignoreMessage(QtWarningMsg,
                             QRegularExpression(function + QStringLiteral(".*out of range")));
        // Called by name through the meta-object, which works only while the functions stay
        // invokable, as QML needs them to be.
        QVERIFY(QMetaObject::invokeMethod(m_proxy.get(), function.toLatin1().constData(),
                                          Q_ARG(int, row)));
        QCOMPARE(visibleRows(), (QStringList{"A", "B", "C"}));
        QCOMPARE(inserted.size(), 0);
    }

    void test_followsSourceRows_data()
    {
        // Each case expands some rows, then inserts an item called "new" at a row of the parent or
        // removes that row. An empty parent name means the top level.
        QTest::addColumn<QStringList>("expanded");
        QTest::addColumn<bool>("insert");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("visible");
        // Rows whose yDescendantHasSiblings changes, then rows whose yDescendantExpandable does.
        QTest::addColumn<QStringList>("siblingsChanged");
        QTest::addColumn<QStringList>("structureChanged");

        const QStringList none;
        // A2 was the last child and now has a sibling after it, so its flag flips. In the next
        // case the new row goes in front, nobody's last place changes, and no dataChanged is
        // expected.
        QTest::newRow("append to expanded") << QStringList{"A"} << true << "A" << 2
            << QStringList{"A", "A1", "A2", "new", "B", "C"} << QStringList{"A2"} << none;
        QTest::newRow("prepend to expanded") << QStringList{"A"} << true << "A" << 0
            << QStringList{"A", "new", "A1", "A2", "B", "C"} << none << none;
        // The new item is source row 1 of A but belongs after A1's shown child, at proxy row 3 and
        // not 2.
        QTest::newRow("insert after a shown subtree") << QStringList{"A", "A1"} << true << "A" << 1
            << QStringList{"A", "A1", "A1a", "new", "A2", "B", "C"} << none << none;
        QTest::newRow("append to top level") << QStringList{"B"} << true << "" << 3
            << QStringList{"A", "B", "B1", "C", "new"} << QStringList{"C"} << none;
        QTest::newRow("insert into collapsed") << none << true << "B" << 1
            << QStringList{"A", "B", "C"} << none << none;
        // C gains its first child and becomes expandable, but stays collapsed, so the visible rows
        // are the same.
        QTest::newRow("first child of a visible leaf") << none << true << "C" << 0
            << QStringList{"A", "B", "C"} << none << QStringList{"C"};
        QTest::newRow("insert into hidden") << QStringList{"A"} << true << "A1" << 1
            << QStringList{"A", "A1", "A2", "B", "C"} << none << none;

        QTest::newRow("remove shown subtree") << QStringList{"A", "A1"} << false << "A" << 0
            << QStringList{"A", "A2", "B", "C"} << none << none;
        // Without C, B is the last top-level row. B1's list starts with B's flag, so it changes
        // too, from {true, false} to {false, false}.
        QTest::newRow("remove last, sibling subtree updates") << QStringList{"B"} << false << "" << 2
            << QStringList{"A", "B", "B1"} << QStringList{"B", "B1"} << none;
        QTest::newRow("remove expanded top level") << QStringList{"A", "A1"} << false << "" << 0
            << QStringList{"B", "C"} << none << none;
        QTest::newRow("remove only child of collapsed") << none << false << "B" << 0
            << QStringList{"A", "B", "C"} << none << QStringList{"B"};
        QTest::newRow("remove only shown child") << QStringList{"B"} << false << "B" << 0
            << QStringList{"A", "B", "C"} << none << QStringList{"B"};
        // The removed A1a was not visible, yet its parent A1 is and has just lost its only child,
        // so A1 must be reported.
        QTest::newRow("remove hidden") << QStringList{"A"} << false << "A1" << 0
            << QStringList{"A", "A1", "A2", "B", "C"} << none << QStringList{"A1"};
    }

    void test_followsSourceRows()
    {
        QFETCH(QStringList, expanded);
        QFETCH(bool, insert);
        QFETCH(QString, parent);
        QFETCH(int, row);
        QFETCH(QStringList, visible);
        QFETCH(QStringList, siblingsChanged);
        QFETCH(QStringList, structureChanged);
        expand(expanded);
        QStandardItem *parentItem = parent.isEmpty() ? m_source->invisibleRootItem() : item(parent);
        QVERIFY(parentItem);

        // Created after expand(), whose own dataChanged signals would otherwise be counted.
        QSignalSpy changed(m_proxy.get(), &QAbstractItemModel::dataChanged);
        if (insert)
            parentItem->insertRow(row, new QStandardItem(QStringLiteral("new")));
        else
            parentItem->removeRow(row);

        QCOMPARE(visibleRows(), visible);
        verifyAgainstSource();
        // Tests that the ranges cover the rows, not that they equal them: the proxy is free to
        // report neighbouring rows in one wider range.
        const Ranges siblingRanges = changedRanges(changed, Proxy::HasSiblingsRole);
        for (const QString &name : std::as_const(siblingsChanged))
            QVERIFY2(covers(siblingRanges, rowOf(name)), qPrintable(name));
        const Ranges structureRanges = changedRanges(changed, Proxy::ExpandableRole);
        for (const QString &name : std::as_const(structureChanged))
            QVERIFY2(covers(structureRanges, rowOf(name)), qPrintable(name));
        // Where no role should change, even a superfluous dataChanged is a failure.
        if (siblingsChanged.isEmpty() && structureChanged.isEmpty())
            QCOMPARE(changed.size(), 0);
    }

    void test_insertedRowsFollowExpandsByDefault()
    {
        m_proxy->setExpandsByDefault(true);
        auto *d = new QStandardItem(QStringLiteral("D"));
        d->appendRow(new QStandardItem(QStringLiteral("D1")));
        m_source->appendRow(d);
        // The fully expanded fixture fills rows 0 to 6, so the new subtree starts at 7. D1 shows
        // up without a call to expand D.
        QCOMPARE(visibleRows().mid(7), (QStringList{"D", "D1"}));
        verifyAgainstSource();
    }

    void test_dataChangedMapsRanges_data()
    {
        QTest::addColumn<QStringList>("expanded");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("last");
        // Entry i of the two lists names the first and last row of the i-th signal the proxy
        // should emit.
        QTest::addColumn<QStringList>("changedFirst");
        QTest::addColumn<QStringList>("changedLast");
        QTest::newRow("one row") << QStringList{"A", "A1"} << "A1" << 0 << 0
                                 << QStringList{"A1a"} << QStringList{"A1a"};
        // With A open, the top-level rows A, B and C are at 0, 3 and 4. The source range 0 to 2
        // must become two signals, 0 to 0 and 3 to 4, since A1 and A2 in between did not change.
        QTest::newRow("split by a shown subtree") << QStringList{"A"} << "" << 0 << 2
                                                  << QStringList{"A", "B"} << QStringList{"A", "C"};
        QTest::newRow("collapsed rows stay one range") << QStringList{} << "" << 0 << 2
                                                       << QStringList{"A"} << QStringList{"C"};
        // B1 has no row in the proxy, so nothing may be emitted.
        QTest::newRow("hidden rows") << QStringList{} << "B" << 0 << 0 << QStringList{}
                                     << QStringList{};
    }

    void test_dataChangedMapsRanges()
    {
        QFETCH(QStringList, expanded);
        QFETCH(QString, parent);
        QFETCH(int, first);
        QFETCH(int, last);
        QFETCH(QStringList, changedFirst);
        QFETCH(QStringList, changedLast);
        expand(expanded);
        const QModelIndex parentIndex = parent.isEmpty() ? QModelIndex() : item(parent)->index();
        QSignalSpy changed(m_proxy.get(), &QAbstractItemModel::dataChanged);
        const QList<int> roles = {Qt::ToolTipRole};
        // Emitted by hand, because editing items would report them one by one and not as a range
        // of several rows.
        Q_EMIT m_source->dataChanged(m_source->index(first, 0, parentIndex),
                                     m_source->index(last, 0, parentIndex), roles);

        QCOMPARE(changed.size(), changedFirst.size());
        for (int i = 0; i < changed.size(); ++i) {
            QCOMPARE(changed.at(i).at(0).toModelIndex().row(), rowOf(changedFirst.at(i)));
            QCOMPARE(changed.at(i).at(1).toModelIndex().row(), rowOf(changedLast.at(i)));
            QCOMPARE(changed.at(i).at(2).value<QList<int>>(), roles);
        }
    }

    void test_dataPassesThrough()
    {
        expand({"A", "A1"});
        QSignalSpy changed(m_proxy.get(), &QAbstractItemModel::dataChanged);
        item("A1a")->setText(QStringLiteral("renamed"));
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 2);
        QCOMPARE(m_proxy->index(2, 0).data().toString(), QStringLiteral("renamed"));
        // Writes with the default edit role, which QStandardItem stores as its display text; that
        // is why item() finds the row by its new name.
        QVERIFY(m_proxy->setData(m_proxy->index(2, 0), QStringLiteral("edited")));
        QCOMPARE(item("edited")->parent(), item("A1"));
        // A is expanded, so false would be a real change. Expansion goes through the expand,
        // collapse and toggle calls, not through setData().
        QVERIFY(!m_proxy->setData(m_proxy->index(0, 0), false, Proxy::ExpandedRole));
    }

    void test_sourceReset()
    {
        expand({"A", "A1"});
        QSignalSpy reset(m_proxy.get(), &QAbstractItemModel::modelReset);
        m_source->clear();
        QCOMPARE(reset.size(), 1);
        QCOMPARE(m_proxy->rowCount(), 0);
        // The proxy is still connected, so these rows reach it as insertions. They come up
        // collapsed: the reset dropped what was expanded before.
        fillFixture(*m_source);
        QCOMPARE(visibleRows(), (QStringList{"A", "B", "C"}));
        verifyAgainstSource();
    }

    void test_sortKeepsExpandedRowsAndPersistentIndexes()
    {
        expand({"A", "A1"});
        const QPersistentModelIndex leaf = m_proxy->index(rowOf("A1a"), 0);
        QSignalSpy layout(m_proxy.get(), &QAbstractItemModel::layoutChanged);
        // Sorts the children at each level and reports a layout change instead of moved rows. A1a
        // goes from row 2 to row 5 with its parent, and the persistent index has to follow it.
        m_source->sort(0, Qt::DescendingOrder);
        QCOMPARE(layout.size(), 1);
        QCOMPARE(visibleRows(), (QStringList{"C", "B", "A", "A2", "A1", "A1a"}));
        QCOMPARE(leaf.row(), rowOf("A1a"));
        verifyAgainstSource();
    }

    void test_sourceMoveRows()
    {
        QStringListModel list({"a", "b", "c"});
        m_proxy->setSourceModel(&list);
        // The destination is the row to insert before, counted ahead of the move, so 3 means past
        // the end and "a" becomes the last row.
        QVERIFY(list.moveRows(QModelIndex(), 0, 1, QModelIndex(), 3));
        QCOMPARE(visibleRows(), (QStringList{"b", "c", "a"}));
        for (int row = 0; row < list.rowCount(); ++row)
            QCOMPARE(m_proxy->mapFromSource(list.index(row, 0)).row(), row);
        // The list is local and dies before the proxy, so it is detached first.
        m_proxy->setSourceModel(nullptr);
    }

    void test_sourceDestroyed()
    {
        expand({"A"});
        // The proxy is still attached here and has to empty itself. The reset in cleanup() then
        // finds nothing left to delete.
        m_source.reset();
        QCOMPARE(m_proxy->rowCount(), 0);
        QCOMPARE(m_proxy->sourceModel(), nullptr);
    }

    void test_listViewFillsRequiredRoles()
    {
        QQuickView view;
        view.engine()->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
        // Must precede setSource(), which creates the root object and hands it these values.
        view.setInitialProperties({{QStringLiteral("tree"), QVariant::fromValue<QObject *>(m_source.get())}});
        view.setSource(QUrl::fromLocalFile(QStringLiteral(VELMORA_TEST_DATA_DIR "/descendantsview.qml")));
        QCOMPARE(view.status(), QQuickView::Ready);
        QQuickItem *list = view.rootObject();
        // The proxy made by the QML scene, not m_proxy, which the view is never given.
        auto *model = qobject_cast<Proxy *>(list->property("model").value<QObject *>());
        QVERIFY(model);

        auto levels = [list] {
            // ListView creates delegates and updates its count lazily; without a forced layout the
            // values could date from before the toggle. A missing delegate is recorded as -1,
            // which matches no level.
            QMetaObject::invokeMethod(list, "forceLayout");
            QList<int> result;
            for (int i = 0; i < list->property("count").toInt(); ++i) {
                QQuickItem *delegate = nullptr;
                QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem *, delegate),
                                          Q_ARG(int, i));
                result.append(delegate ? delegate->property("yDescendantLevel").toInt() : -1);
            }
            return result;
        };
        QCOMPARE(levels(), (QList<int>{1, 1, 1}));
        QMetaObject::invokeMethod(model, "toggleChildren", Q_ARG(int, 0));
        // Opening A puts A1 and A2, both at level 2, between A and B.
        QCOMPARE(levels(), (QList<int>{1, 2, 2, 1, 1}));
    }
};

QTEST_MAIN(TestDescendantsProxyModel)

#include "tst_descendantsproxymodel.moc"
