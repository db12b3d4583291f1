/*
 * Checks a sort and filter proxy whose filter role is chosen by name instead of by number. The
 * tests set a name and a source in either order, then look at the role number the proxy arrived at
 * and at the rows that pass the filter. The name has to be looked up again when the source is
 * replaced and when a source learns its roles late, and a name the source lacks leaves the display
 * role in use.
 */
#include "testsupport.h"

#include <ysortfilterproxymodel.h>

#include <QAbstractItemModelTester>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {
constexpr int NameRole = Qt::UserRole + 1;
constexpr int KindRole = Qt::UserRole + 2;

// The items carry only the two named roles and no display text, so a filter left on the display
// role would not match them. The caller owns the model and must keep it alive while a proxy uses
// it.
std::unique_ptr<QStandardItemModel> makeSource()
{
    auto model = std::make_unique<QStandardItemModel>();
    model->setItemRoleNames({{NameRole, "name"}, {KindRole, "kind"}});
    const QList<std::pair<QString, QString>> rows{
        {QStringLiteral("Open File"), QStringLiteral("file")},
        {QStringLiteral("Save"), QStringLiteral("file")},
        {QStringLiteral("Reopen Tab"), QStringLiteral("view")},
    };
    for (const auto &[name, kind] : rows) {
        auto *item = new QStandardItem;
        item->setData(name, NameRole);
        item->setData(kind, KindRole);
        model->appendRow(item);
    }
    return model;
}

// Reads the name role whichever role is being filtered, so results stay comparable between cases.
QStringList names(const QAbstractItemModel &model)
{
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row)
        names.append(model.index(row, 0).data(NameRole).toString());
    return names;
}
} // namespace

class TestYSortFilterProxyModel : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init() { failOnUnexpectedWarnings(); }

    void test_filtersByRoleName_data()
    {
        QTest::addColumn<QString>("roleName");
        QTest::addColumn<QString>("filter");
        QTest::addColumn<QStringList>("expected");
        // "OPEN" matches inside "Reopen Tab" as well, which shows that the search is neither
        // anchored at the start nor sensitive to case.
        QTest::newRow("contains, any case") << QStringLiteral("name") << QStringLiteral("OPEN")
                                            << QStringList{QStringLiteral("Open File"), QStringLiteral("Reopen Tab")};
        QTest::newRow("other role") << QStringLiteral("kind") << QStringLiteral("view")
                                    << QStringList{QStringLiteral("Reopen Tab")};
        QTest::newRow("nothing") << QStringLiteral("name") << QStringLiteral("zz") << QStringList{};
        QTest::newRow("empty filter") << QStringLiteral("name") << QString()
                                      << QStringList{QStringLiteral("Open File"), QStringLiteral("Save"),
                                                     QStringLiteral("Reopen Tab")};
    }

    void test_filtersByRoleName()
    {
        QFETCH(QString, roleName);
        QFETCH(QString, filter);
        QFETCH(QStringList, expected);
        const auto source = makeSource();
        YSortFilterProxyModel proxy;
        QAbstractItemModelTester tester(&proxy);
        proxy.setFilterCaseSensitivity(Qt::CaseInsensitive);
        // Set before there is a source, so the proxy must remember the name and resolve it once
        // the source arrives.
        proxy.setFilterRoleName(roleName);
        proxy.setSourceModel(source.get());
        proxy.setFilterFixedString(filter);
        QCOMPARE(names(proxy), expected);
        QCOMPARE(proxy.filterRole(), roleName == QStringLiteral("name") ? NameRole : KindRole);
    }

    void test_roleNameFollowsChanges()
    {
        const auto source = makeSource();
        YSortFilterProxyModel proxy;
        QSignalSpy nameChanged(&proxy, &YSortFilterProxyModel::filterRoleNameChanged);
        proxy.setSourceModel(source.get());
        QCOMPARE(proxy.filterRole(), int(Qt::DisplayRole));
        proxy.setFilterRoleName(QStringLiteral("kind"));
        // Repeats the same name on purpose: the spy must still count one change.
        proxy.setFilterRoleName(QStringLiteral("kind"));
        QCOMPARE(nameChanged.count(), 1);
        QCOMPARE(proxy.filterRole(), KindRole);
        proxy.setFilterFixedString(QStringLiteral("file"));
        QCOMPARE(names(proxy), (QStringList{QStringLiteral("Open File"), QStringLiteral("Save")}));

        // A new source is searched under the same name.
        QStandardItemModel other;
        // The same name under another number: the proxy must move from KindRole to this one and
        // not keep the old number.
        other.setItemRoleNames({{Qt::UserRole + 7, "kind"}});
        proxy.setSourceModel(&other);
        QCOMPARE(proxy.filterRole(), Qt::UserRole + 7);
    }

    void test_unknownRoleNameWarnsOnce()
    {
        const auto source = makeSource();
        YSortFilterProxyModel proxy;
        proxy.setSourceModel(source.get());
        // Covers a single warning. A second one would be left for the check that init() sets up.
        QTest::ignoreMessage(QtWarningMsg, "The source model has no role named \"colour\"");
        proxy.setFilterRoleName(QStringLiteral("colour"));
        QCOMPARE(proxy.filterRole(), int(Qt::DisplayRole));
        // New rows are an occasion to look the name up again; this must not repeat the warning.
        source->appendRow(new QStandardItem(QStringLiteral("More")));
    }

    // A QML ListModel knows its roles once it has a row.
    void test_rolesLearntWithTheFirstRow()
    {
        QQmlEngine engine;
        QQmlComponent component(&engine);
        component.setData("import QtQml.Models\nListModel { function add(text) { append({ kind: \"any\", title: text }) } }", QUrl());
        const std::unique_ptr<QObject> object(component.create());
        auto *source = qobject_cast<QAbstractItemModel *>(object.get());
        QVERIFY(source);
        // No model tester here: Qt 6.4's ListModel crashes under its probing while rows arrive.
        YSortFilterProxyModel proxy;
        // The list is still empty and has no roles, so the name cannot be resolved yet, and that
        // must not produce a warning.
        proxy.setFilterRoleName(QStringLiteral("title"));
        proxy.setSourceModel(source);
        proxy.setFilterFixedString(QStringLiteral("B"));

        QVERIFY(QMetaObject::invokeMethod(source, "add", Q_ARG(QVariant, QStringLiteral("Alpha"))));
        // Only "Beta" contains the filter text, so one row is left, and it maps back to source row
        // 1.
        QVERIFY(QMetaObject::invokeMethod(source, "add", Q_ARG(QVariant, QStringLiteral("Beta"))));
        // The second role of the rows, not the display role the filter starts with.
        QCOMPARE(proxy.filterRole(), 1);
        QCOMPARE(proxy.rowCount(), 1);
        QCOMPARE(proxy.index(0, 0).data(proxy.filterRole()).toString(), QStringLiteral("Beta"));
        QCOMPARE(proxy.mapToSource(proxy.index(0, 0)).row(), 1);
    }
};

QTEST_MAIN(TestYSortFilterProxyModel)
#include "tst_ysortfilterproxymodel.moc"
