// Creation cost of form rows in a card: the button row against a plain Qt Quick Controls
// ItemDelegate with the same text and icon, in a column of the same width, at two card lengths.
// Also an About page of 40 libraries and 10 authors against a plain Controls page of the same
// rows, and a grid of 20 information cards against a GridLayout of Controls Frames.

#include "qmlbenchmark.h"

#include <yaboutdata.h>
#include <ylocalizedcontext.h>

#include <QQmlContext>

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

    static QByteArray repeated(const QByteArray &item, int count)
    {
        QByteArray items;
        for (int i = 0; i < count; ++i)
            items += QByteArray(item).replace("%1", QByteArray::number(i)) + (i + 1 < count ? ",\n" : "\n");
        return items;
    }

private Q_SLOTS:
    void initTestCase()
    {
        // With the four entries of its own, the About page lists 40 libraries.
        YAboutData data(QStringLiteral("bench"), QStringLiteral("Bench"), QStringLiteral("1.0"));
        data.setShortDescription(QStringLiteral("Measures"))
            .setCopyrightStatement(QStringLiteral("(c) The authors"))
            .addLicense(YAboutLicense::GPL_V3);
        for (int i = 0; i < 36; ++i) {
            data.addComponent(QStringLiteral("libexample%1").arg(i), QStringLiteral("A library the application uses"),
                              QStringLiteral("1.%1").arg(i), QStringLiteral("https://example.org/lib%1").arg(i),
                              YAboutLicense::LGPL_V2_1);
        }
        for (int i = 0; i < 10; ++i) {
            data.addAuthor(QStringLiteral("Author %1").arg(i), QStringLiteral("Development"),
                           QStringLiteral("author%1@example.org").arg(i), QStringLiteral("https://example.org/~%1").arg(i));
        }
        YAboutData::setApplicationData(data);
        setUpScene();
        engine->rootContext()->setContextObject(new YLocalizedContext(engine.get()));
    }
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

    void createAboutPage()
    {
        measureCreation(*compile("import QtQuick\nimport org.ovo.velmora.formcard\n"
                                 "AboutPage { width: 400; height: 600 }"));
    }

    // The same rows from plain Controls: a header, the licence, four links, 40 libraries with a
    // licence and a web button, 10 authors with initials, an e-mail and a web button.
    void createPlainAboutPage()
    {
        measureCreation(*compile(R"(
import QtQuick
import QtQuick.Layouts
import QtQuick.Controls
import org.ovo.coreaddons
import org.ovo.velmora.formcard

Page {
    width: 400
    height: 600
    title: "About " + AboutData.displayName
    ScrollView {
        anchors.fill: parent
        contentWidth: availableWidth
        ColumnLayout {
            width: parent.width
            Frame {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    Label { text: AboutData.displayName + " " + AboutData.version; font.bold: true }
                    Label { text: AboutData.shortDescription }
                    Label { text: "Copyright" }
                    Label { text: AboutData.copyrightStatement }
                }
            }
            Label { text: "License" }
            Frame {
                Layout.fillWidth: true
                ItemDelegate { text: AboutData.licenses[0].name; width: parent.width }
            }
            Frame {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    Repeater {
                        model: ["Homepage", "Donate", "Get Involved", "Report a Bug"]
                        ItemDelegate { required property string modelData; text: modelData; Layout.fillWidth: true }
                    }
                }
            }
            Label { text: "Libraries in use" }
            Frame {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    Repeater {
                        model: AboutComponent.components
                        RowLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            ColumnLayout {
                                Layout.fillWidth: true
                                Label { text: modelData.name + " " + modelData.version; wrapMode: Text.WordWrap; Layout.fillWidth: true }
                                Label { text: modelData.description; wrapMode: Text.WordWrap; Layout.fillWidth: true }
                            }
                            ToolButton { icon.name: "license"; visible: modelData.licenses.key !== 0 }
                            ToolButton { icon.name: "globe"; visible: modelData.webAddress !== "" }
                        }
                    }
                }
            }
            Label { text: "Authors" }
            Frame {
                Layout.fillWidth: true
                ColumnLayout {
                    width: parent.width
                    Repeater {
                        model: AboutData.authors
                        RowLayout {
                            required property var modelData
                            Layout.fillWidth: true
                            Rectangle {
                                implicitWidth: 32; implicitHeight: 32; radius: 16; border.width: 1
                                Label { anchors.centerIn: parent; text: modelData.name.charAt(0) }
                            }
                            ColumnLayout {
                                Layout.fillWidth: true
                                Label { text: modelData.name; elide: Text.ElideRight; Layout.fillWidth: true }
                                Label { text: modelData.task; elide: Text.ElideRight; Layout.fillWidth: true }
                            }
                            ToolButton { icon.name: "mail"; visible: modelData.emailAddress !== "" }
                            ToolButton { icon.name: "globe"; visible: modelData.webAddress !== "" }
                        }
                    }
                }
            }
        }
    }
}
)"));
    }

    void createGridContainer()
    {
        measureCreation(*compile("import QtQuick\nimport org.ovo.velmora.formcard\n"
                                 "FormGridContainer { width: 400; infoCards: [\n"
                                 + repeated("FormGridContainer.InfoCard { title: \"%1\"; subtitle: \"Items\" }", 20)
                                 + "] }"));
    }

    void createGridOfFrames()
    {
        measureCreation(*compile("import QtQuick\nimport QtQuick.Layouts\nimport QtQuick.Controls\n"
                                 "GridLayout { width: 400; columns: 2\n"
                                 + repeated("Frame { Layout.fillWidth: true; ColumnLayout { anchors.fill: parent;"
                                            " Label { text: \"%1\"; font.pointSize: Qt.application.font.pointSize * 1.1 }"
                                            " Label { text: \"Items\" } } }", 20)
                                                .replace(",\n", "\n")
                                 + "}"));
    }
};

QTEST_MAIN(FormCardBenchmark)
#include "bench_formcard.moc"
