// Creation cost of form rows in a card: the button row against a plain Qt Quick Controls
// ItemDelegate with the same text and icon, in a column of the same width.

#include "qmlbenchmark.h"

#include <QGuiApplication>
#include <QTest>

#include <memory>

class FormCardBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:

    void createRows(const QByteArray &imports, const QByteArray &container, const QByteArray &row,
                    const QByteArray &extra = QByteArray())
    {
        const QByteArray source = imports + "\n" + container + " { width: 400; Repeater { model: 200; " + row
                                  + " { required property int index; text: \"Row \" + index;"
                                    " icon.name: \"document-open\"; " + extra + " } } }";
        measureCreation(*compile(source));
    }

private Q_SLOTS:
    void initTestCase() { setUpScene(); }
    void cleanupTestCase() { tearDownScene(); }

    void createButtonRowsInCard()
    {
        createRows("import QtQuick\nimport org.ovo.velmora.formcard", "FormCard", "FormButtonDelegate");
    }

    void createPlainItemDelegates()
    {
        createRows("import QtQuick\nimport QtQuick.Layouts\nimport QtQuick.Controls", "ColumnLayout",
                   "ItemDelegate", "Layout.fillWidth: true");
    }
};

QTEST_MAIN(FormCardBenchmark)
#include "bench_formcard.moc"
