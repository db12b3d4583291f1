// Creation cost of the two tables, 1,000 and 4,000 rows by 5 columns, against a plain Qt
// TableView with a HorizontalHeaderView over the same model. The tables create every row and
// cell at once, so the plain table is sized to its content too; a window-sized plain table shows
// what a recycling view would create.

#include "qmlbenchmark.h"

#include <QGuiApplication>
#include <QStandardItemModel>
#include <QTest>

#include <map>
#include <memory>

namespace {
constexpr int kColumns = 5;
constexpr int kFirstRole = Qt::UserRole + 1;

// Each cell's display text, and on column 0 one role per column, for the list table.
std::unique_ptr<QStandardItemModel> makeModel(int rows)
{
    auto model = std::make_unique<QStandardItemModel>(rows, kColumns);
    QHash<int, QByteArray> roles = model->roleNames();
    for (int column = 0; column < kColumns; ++column)
        roles.insert(kFirstRole + column, "c" + QByteArray::number(column));
    model->setItemRoleNames(roles);
    QStringList labels;
    for (int column = 0; column < kColumns; ++column)
        labels.append(QStringLiteral("Column %1").arg(column));
    model->setHorizontalHeaderLabels(labels);
    for (int row = 0; row < rows; ++row) {
        auto *first = new QStandardItem;
        for (int column = 0; column < kColumns; ++column) {
            const QString text = QStringLiteral("r%1 c%2").arg(row).arg(column);
            first->setData(text, kFirstRole + column);
            if (column == 0)
                first->setText(text);
            else
                model->setItem(row, column, new QStandardItem(text));
        }
        model->setItem(row, 0, first);
    }
    return model;
}

const QByteArray kHeaders =
    "headerComponents: ["
    "HeaderComponent { title: \"Column 0\"; textRole: \"c0\"; width: 100 },"
    "HeaderComponent { title: \"Column 1\"; textRole: \"c1\"; width: 100 },"
    "HeaderComponent { title: \"Column 2\"; textRole: \"c2\"; width: 100 },"
    "HeaderComponent { title: \"Column 3\"; textRole: \"c3\"; width: 100 },"
    "HeaderComponent { title: \"Column 4\"; textRole: \"c4\"; width: 100 }]\n";

// A plain table with the same cells (a styled ItemDelegate with a Label) and header; `size` is
// its own size.
QByteArray plainTable(const QByteArray &size)
{
    return "import QtQuick\nimport QtQuick.Controls.Basic\n"
           "Item { id: root; required property var model; width: 600; height: 400\n"
           "  function made(row: int): bool { return table.itemAtCell(Qt.point(4, row)) !== null }\n"
           "  HorizontalHeaderView { id: header; syncView: table; width: table.width; height: 28 }\n"
           "  TableView { id: table; y: header.height; " + size + "\n"
           "    model: root.model; interactive: false\n"
           "    columnWidthProvider: () => 100; rowHeightProvider: () => 28\n"
           "    delegate: ItemDelegate { required property var model; padding: 0\n"
           "      contentItem: Label { text: parent.model.display; elide: Text.ElideRight } } } }";
}
}

class TableViewBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:
    std::map<int, std::unique_ptr<QStandardItemModel>> models;

    static void addRowCounts()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("1000 rows") << 1000;
        QTest::newRow("4000 rows") << 4000;
    }

    // Creates the table and lays it out until every item it makes is made: `made(row)` tells
    // whether the last cell of `row` exists.
    void create(const QByteArray &source, bool visibleOnly = false)
    {
        QFETCH(int, rows);
        std::unique_ptr<QStandardItemModel> &model = models[rows];
        if (!model)
            model = makeModel(rows);
        auto component = compile(source);
        const int lastRow = visibleOnly ? 0 : rows - 1;
        bool checked = false;
        QBENCHMARK {
            std::unique_ptr<QObject> object(component->createWithInitialProperties(
                {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}}));
            auto item = qobject_cast<QQuickItem *>(object.get());
            item->setParentItem(window->contentItem());
            window->grabWindow();
            if (!checked) {
                bool made = false;
                QMetaObject::invokeMethod(item, "made", Q_RETURN_ARG(bool, made), Q_ARG(int, lastRow));
                QVERIFY2(made, "the last row was not made");
                checked = true;
            }
        }
    }

private Q_SLOTS:
    void initTestCase() { setUpScene(QSize(600, 400)); }

    void cleanupTestCase()
    {
        tearDownScene();
        models.clear();
    }

    void createListTableView_data() { addRowCounts(); }
    void createListTableView()
    {
        create("import QtQuick\nimport org.ovo.velmora.tableview\n"
               "ListTableView { width: 600; height: 400; required model\n" + kHeaders +
               "  function made(row: int): bool { return contentItem.children[1].itemAtIndex(row) !== null } }");
    }

    void createYTableView_data() { addRowCounts(); }
    void createYTableView()
    {
        create("import QtQuick\nimport org.ovo.velmora.tableview\n"
               "YTableView { width: 600; height: 400; required model\n" + kHeaders +
               "  function made(row: int): bool { return contentItem.children[2].itemAtCell(Qt.point(4, row)) !== null } }");
    }

    // Plain Qt, sized to its content like the tables.
    void createPlainTableView_data() { addRowCounts(); }
    void createPlainTableView() { create(plainTable("width: contentWidth; height: contentHeight")); }

    // The same, in a window-sized view that creates only the visible cells.
    void createPlainTableViewVisibleOnly_data() { addRowCounts(); }
    void createPlainTableViewVisibleOnly() { create(plainTable("width: 600; height: 372"), true); }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication app(argc, argv);
    TableViewBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_tableview.moc"
