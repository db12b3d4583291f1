// Creation cost of the choice and input form rows: a page of 50 rows of one kind in a card
// against 50 of the plain Qt Quick Controls control each row holds, in a column of the same
// width, in one process.

#include "qmlbenchmark.h"

#include <QQmlContext>
#include <QTest>

#include <ylocalizedcontext.h>

// Both benchmarks build their document in createPage from the same text, so a pair of results
// differs just in the container and the row. The tags come from addKinds on both sides, so "spin
// box" in one benchmark is to be read against "spin box" in the other.
class FormRowsBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:
    static constexpr int rowCount = 50;

    // One table serves both sides: createFormRows fetches the "row" column and createPlainControls
    // the "control" column. A new kind needs a value in both columns, and then shows up in both
    // benchmarks.
    static void addKinds()
    {
        QTest::addColumn<QByteArray>("row");
        QTest::addColumn<QByteArray>("control");
        // The plain controls ask for Layout.fillWidth because a ColumnLayout otherwise leaves a
        // child at its implicit width, and the two sides would not be laid out at the same width.
        QTest::newRow("check") << QByteArray("FormCheckDelegate { text: \"Row\" }")
                               << QByteArray("CheckBox { text: \"Row\"; Layout.fillWidth: true }");
        QTest::newRow("radio") << QByteArray("FormRadioDelegate { text: \"Row\" }")
                               << QByteArray("RadioButton { text: \"Row\"; Layout.fillWidth: true }");
        QTest::newRow("switch") << QByteArray("FormSwitchDelegate { text: \"Row\" }")
                                << QByteArray("Switch { text: \"Row\"; Layout.fillWidth: true }");
        QTest::newRow("text field") << QByteArray("FormTextFieldDelegate { label: \"Row\" }")
                                    << QByteArray("TextField { Layout.fillWidth: true }");
        QTest::newRow("text area") << QByteArray("FormTextAreaDelegate { label: \"Row\" }")
                                   << QByteArray("TextArea { Layout.fillWidth: true }");
        QTest::newRow("spin box") << QByteArray("FormSpinBoxDelegate { label: \"Row\" }")
                                  << QByteArray("SpinBox { Layout.fillWidth: true }");
        // A number as the model gives that many entries, here three on both sides.
        QTest::newRow("combo box") << QByteArray("FormComboBoxDelegate { text: \"Row\"; model: 3 }")
                                   << QByteArray("ComboBox { model: 3; Layout.fillWidth: true }");
    }

    // Each snippet must be one complete QML object, since it becomes the Repeater's delegate as it
    // stands.
    void createPage(const QByteArray &container, const QByteArray &row)
    {
        const QByteArray source = "import QtQuick\nimport QtQuick.Layouts\nimport QtQuick.Controls\n"
                                  "import org.ovo.velmora.formcard\n"
                                  + container + " { width: 400; Repeater { model: "
                                  + QByteArray::number(rowCount) + "; " + row + " } }";
        // The argument is evaluated before the call, so compiling the source stays outside
        // measureCreation, and the temporary component lives until the call returns.
        measureCreation(*compile(source));
    }

private Q_SLOTS:
    void initTestCase()
    {
        setUpScene();
        // The rows' texts are translated, as in an application.
        engine->rootContext()->setContextObject(new YLocalizedContext(engine.get()));
    }
    void cleanupTestCase() { tearDownScene(); }

    void createFormRows_data() { addKinds(); }
    void createFormRows()
    {
        QFETCH(QByteArray, row);
        createPage("FormCard", row);
    }

    void createPlainControls_data() { addKinds(); }
    void createPlainControls()
    {
        QFETCH(QByteArray, control);
        createPage("ColumnLayout", control);
    }
};

QTEST_MAIN(FormRowsBenchmark)
#include "bench_formrows.moc"
