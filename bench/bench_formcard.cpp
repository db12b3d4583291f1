// Creation cost of form rows in a card: the button row against a plain Qt Quick Controls
// ItemDelegate with the same text and icon, in a column of the same width, at two card lengths.

#include "qmlbenchmark.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>

class FormCardBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:

    static void addRowCounts()
    {
        QTest::addColumn<int>("rows");
        QTest::newRow("1000") << 1000;
        QTest::newRow("4000") << 4000;
    }

    void createRows(const QByteArray &imports, const QByteArray &container, const QByteArray &row,
                    const QByteArray &extra = QByteArray())
    {
        QFETCH(int, rows);
        const QByteArray source = imports + "\n" + container + " { width: 400; Repeater { model: "
                                  + QByteArray::number(rows) + "; " + row
                                  + " { required property int index; text: \"Row \" + index;"
                                    " icon.name: \"document-open\"; " + extra + " } } }";
        measureCreation(*compile(source));
    }

private Q_SLOTS:
    void initTestCase() { setUpScene(); }
    void cleanupTestCase() { tearDownScene(); }

    void createButtonRowsInCard_data() { addRowCounts(); }
    void createButtonRowsInCard()
    {
        createRows("import QtQuick\nimport org.ovo.velmora.formcard", "FormCard", "FormButtonDelegate");
    }

    void createPlainItemDelegates_data() { addRowCounts(); }
    void createPlainItemDelegates()
    {
        createRows("import QtQuick\nimport QtQuick.Layouts\nimport QtQuick.Controls", "ColumnLayout",
                   "ItemDelegate", "Layout.fillWidth: true");
    }
};

QTEST_MAIN(FormCardBenchmark)
#include "bench_formcard.moc"
