// Creation cost of the rows against plain Qt Quick Controls delegates with the same content,
// at two list lengths (a cost that grows faster than the list shows as a growing ratio), and
// frame-by-frame scrolling through a long list of rounded rows.

#include "qmlbenchmark.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>

class DelegatesBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:
    static void addRowCounts()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("1000") << 1000;
        QTest::newRow("4000") << 4000;
    }

    // `row` is a complete object declaration that declares or receives `index`.
    void createColumn(const QByteArray &imports, const QByteArray &row)
    {
        QFETCH(int, rows);
        measureCreation(*compile(imports + "\nColumn { Repeater { model: " + QByteArray::number(rows) + "; "
                                 + row + " } }"));
    }

    // A row of the given type with an icon and a text.
    void createRows(const QByteArray &imports, const QByteArray &type)
    {
        createColumn(imports, type + " { required property int index; text: \"Row \" + index;"
                                     " icon.name: \"document-open\" }");
    }

    static QByteArray library() { return "import QtQuick\nimport org.ovo.velmora.delegates"; }
    static QByteArray plain() { return "import QtQuick\nimport QtQuick.Controls.Basic"; }

private Q_SLOTS:
    void initTestCase() { setUpScene(); }
    void cleanupTestCase() { tearDownScene(); }

    void createRoundedItemDelegates_data() { addRowCounts(); }
    void createRoundedItemDelegates() { createRows(library(), "RoundedItemDelegate"); }

    void createPlainItemDelegates_data() { addRowCounts(); }
    void createPlainItemDelegates() { createRows(plain(), "ItemDelegate"); }

    void createCheckDelegates_data() { addRowCounts(); }
    void createCheckDelegates() { createRows(library(), "CheckDelegate"); }

    void createPlainCheckDelegates_data() { addRowCounts(); }
    void createPlainCheckDelegates() { createRows(plain(), "CheckDelegate"); }

    void createRadioDelegates_data() { addRowCounts(); }
    void createRadioDelegates() { createRows(library(), "RadioDelegate"); }

    void createPlainRadioDelegates_data() { addRowCounts(); }
    void createPlainRadioDelegates() { createRows(plain(), "RadioDelegate"); }

    // Against createPlainItemDelegates: the unread bar and the separator are the row's own.
    void createIndicatorItemDelegates_data() { addRowCounts(); }
    void createIndicatorItemDelegates()
    {
        createColumn(library(), "IndicatorItemDelegate { unread: index % 2 === 0; text: \"Row \" + index;"
                                " icon.name: \"document-open\" }");
    }

    // Two levels deep, outside a view: the decoration with one ancestor column. Against
    // createPlainTreeRows.
    void createTreeDelegates_data() { addRowCounts(); }
    void createTreeDelegates()
    {
        createColumn(library(), "RoundedTreeDelegate { text: \"Row \" + index; icon.name: \"document-open\";"
                                " yDescendantLevel: 2; yDescendantHasSiblings: [true, index % 2 === 0];"
                                " yDescendantExpandable: index % 3 === 0; yDescendantExpanded: false }");
    }

    // What a plain tree row built from Qt Quick Controls has: an indentation, an expander
    // arrow and an item delegate with icon and text.
    void createPlainTreeRows_data() { addRowCounts(); }
    void createPlainTreeRows()
    {
        createColumn(plain() + "\nimport QtQuick.Controls.impl",
                     "ItemDelegate { id: row; required property int index; text: \"Row \" + index;"
                     " icon.name: \"document-open\"; leftPadding: 2 * 20 + 12;"
                     " ColorImage { x: 20; anchors.verticalCenter: parent.verticalCenter;"
                     " visible: row.index % 3 === 0; color: row.palette.windowText;"
                     " source: \"qrc:/qt-project.org/imports/QtQuick/Controls/Basic/images/arrow-indicator.png\" } }");
    }

    void scrollRoundedList()
    {
        auto component = compile(
            library() + "\nListView { width: 400; height: 600; model: 10000; reuseItems: true\n"
                        "  delegate: RoundedItemDelegate { required property int index;"
                        "  text: \"Row \" + index; icon.name: \"document-open\" } }");
        std::unique_ptr<QObject> object(component->create());
        auto list = qobject_cast<QQuickItem *>(object.get());
        list->setParentItem(window->contentItem());
        const qreal rowHeight = list->property("contentHeight").toReal() / 10000.0;
        QBENCHMARK {
            // One frame per step, 300 frames of a fifth of a row each.
            for (int frame = 0; frame < 300; ++frame) {
                list->setProperty("contentY", frame * rowHeight * 4);
                window->grabWindow();
            }
            list->setProperty("contentY", 0);
        }
    }
};

int main(int argc, char *argv[])
{
    qputenv("QT_QUICK_CONTROLS_STYLE", "Basic");
    QGuiApplication app(argc, argv);
    DelegatesBenchmark benchmark;
    return QTest::qExec(&benchmark, argc, argv);
}

#include "bench_delegates.moc"
