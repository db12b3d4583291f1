// Creation cost of the rows against plain Qt Quick Controls delegates with the same content,
// and frame-by-frame scrolling through a long list of rounded rows.

#include "qmlbenchmark.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>

class DelegatesBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:

    void createRows(const QByteArray &imports, const QByteArray &type)
    {
        const QByteArray source = imports + "\nColumn { Repeater { model: 1000; " + type
                                  + " { required property int index; text: \"Row \" + index;"
                                    " icon.name: \"document-open\" } } }";
        measureCreation(*compile(source));
    }

private Q_SLOTS:
    void initTestCase() { setUpScene(); }
    void cleanupTestCase() { tearDownScene(); }

    void createRoundedItemDelegates()
    {
        createRows("import QtQuick\nimport org.ovo.velmora.delegates", "RoundedItemDelegate");
    }

    void createPlainItemDelegates()
    {
        createRows("import QtQuick\nimport QtQuick.Controls.Basic", "ItemDelegate");
    }

    void createCheckDelegates()
    {
        createRows("import QtQuick\nimport org.ovo.velmora.delegates", "CheckDelegate");
    }

    void createPlainCheckDelegates()
    {
        createRows("import QtQuick\nimport QtQuick.Controls.Basic", "CheckDelegate");
    }

    // Types that declare index themselves.
    void createOwnRows(const QByteArray &row)
    {
        measureCreation(*compile("import QtQuick\nimport org.ovo.velmora.delegates\n"
                                 "Column { Repeater { model: 1000; " + row + " } }"));
    }

    void createIndicatorItemDelegates()
    {
        createOwnRows("IndicatorItemDelegate { unread: index % 2 === 0; text: \"Row \" + index;"
                      " icon.name: \"document-open\" }");
    }

    // Two levels deep, outside a view: the decoration with one ancestor column.
    void createTreeDelegates()
    {
        createOwnRows("RoundedTreeDelegate { text: \"Row \" + index; icon.name: \"document-open\";"
                      " yDescendantLevel: 2; yDescendantHasSiblings: [true, index % 2 === 0];"
                      " yDescendantExpandable: index % 3 === 0; yDescendantExpanded: false }");
    }

    void scrollRoundedList()
    {
        auto component = compile(
            "import QtQuick\nimport org.ovo.velmora.delegates\n"
            "ListView { width: 400; height: 600; model: 10000; reuseItems: true\n"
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
