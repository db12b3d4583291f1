// Creation cost of the two tables, 1,000 rows by 5 columns, against a plain Qt TableView with
// a HorizontalHeaderView over the same model. The tables create every row and cell at once, so
// the plain table is sized to its content too; a window-sized plain table shows what a
// recycling view would create.

#include "qmlbenchmark.h"

#include <QGuiApplication>
#include <QStandardItemModel>
#include <QTest>

#include <memory>

namespace {
constexpr int kRows = 1000;
constexpr int kColumns = 5;
constexpr int kFirstRole = Qt::UserRole + 1;

// Each cell's display text, and on column 0 one role per column, for the list table.
std::unique_ptr<QStandardItemModel> makeModel()
{
    auto model = std::make_unique<QStandardItemModel>(kRows, kColumns);
    QHash<int, QByteArray> roles = model->roleNames();
    for (int column = 0; column < kColumns; ++column)
        roles.insert(kFirstRole + column, "c" + QByteArray::number(column));
    model->setItemRoleNames(roles);
    QStringList labels;
    for (int column = 0; column < kColumns; ++column)
        labels.append(QStringLiteral("Column %1").arg(column));
    model->setHorizontalHeaderLabels(labels);
    for (int row = 0; row < kRows; ++row) {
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
}

class TableViewBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:
    std::unique_ptr<QStandardItemModel> model;

    // Creates the table and lays it out until every item it makes is made.
    void create(const QByteArray &source, const char *cellCheck)
    {
        auto component = compile(source);
        bool checked = false;
        QBENCHMARK {
            std::unique_ptr<QObject> object(component->createWithInitialProperties(
                {{QStringLiteral("model"), QVariant::fromValue<QObject *>(model.get())}}));
            auto item = qobject_cast<QQuickItem *>(object.get());
            item->setParentItem(window->contentItem());
            window->grabWindow();
            if (!checked) {
                bool made = false;
                QMetaObject::invokeMethod(item, cellCheck, Q_RETURN_ARG(bool, made));
                QVERIFY2(made, cellCheck);
                checked = true;
            }
        }
    }

private Q_SLOTS:
    void initTestCase()
    {
        model = makeModel();
        setUpScene(QSize(600, 400));
    }

    void cleanupTestCase()
    {
        tearDownScene();
        model.reset();
    }

    void createListTableView()
    {
        create("import QtQuick\nimport org.ovo.velmora.tableview\n"
               "ListTableView { width: 600; height: 400; required model\n" + kHeaders +
               "  function lastMade(): bool { return contentItem.children[1].itemAtIndex(999) !== null } }",
               "lastMade");
    }

    void createYTableView()
    {
        create("import QtQuick\nimport org.ovo.velmora.tableview\n"
               "YTableView { width: 600; height: 400; required model\n" + kHeaders +
               "  function lastMade(): bool { return contentItem.children[2].itemAtCell(Qt.point(4, 999)) !== null } }",
               "lastMade");
    }

    // Plain Qt: the same cells (a styled ItemDelegate with a Label) and header, sized to its
    // content like the tables.
    void createPlainTableView()
    {
        create("import QtQuick\nimport QtQuick.Controls.Basic\n"
               "Item { id: root; required property var model; width: 600; height: 400\n"
               "  function lastMade(): bool { return table.itemAtCell(Qt.point(4, 999)) !== null }\n"
               "  HorizontalHeaderView { id: header; syncView: table; width: table.width; height: 28 }\n"
               "  TableView { id: table; y: header.height; width: contentWidth; height: contentHeight\n"
               "    model: root.model; interactive: false\n"
               "    columnWidthProvider: () => 100; rowHeightProvider: () => 28\n"
               "    delegate: ItemDelegate { required property var model; padding: 0\n"
               "      contentItem: Label { text: parent.model.display; elide: Text.ElideRight } } } }",
               "lastMade");
    }

    // The same, in a window-sized view that creates only the visible cells.
    void createPlainTableViewVisibleOnly()
    {
        create("import QtQuick\nimport QtQuick.Controls.Basic\n"
               "Item { id: root; required property var model; width: 600; height: 400\n"
               "  function lastMade(): bool { return table.itemAtCell(Qt.point(4, 0)) !== null }\n"
               "  HorizontalHeaderView { id: header; syncView: table; width: table.width; height: 28 }\n"
               "  TableView { id: table; y: header.height; width: 600; height: 372\n"
               "    model: root.model; interactive: false\n"
               "    columnWidthProvider: () => 100; rowHeightProvider: () => 28\n"
               "    delegate: ItemDelegate { required property var model; padding: 0\n"
               "      contentItem: Label { text: parent.model.display; elide: Text.ElideRight } } } }",
               "lastMade");
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication app(argc, argv);
    TableViewBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_tableview.moc"
