import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.velmora.components
import "common"

// Closed with a text, and open with its results (the field moves into the pop-up).
Scene {
    height: 400
    forms: ["mobile"]

    function prepare() {
        open.forceActiveFocus(Qt.TabFocusReason)
    }

    RowLayout {
        spacing: 24

        SearchPopupField {
            Layout.preferredWidth: 240
            Layout.alignment: Qt.AlignTop
            text: "Closed"
        }
        SearchPopupField {
            id: open

            Layout.preferredWidth: 280
            Layout.alignment: Qt.AlignTop
            text: "Bu"

            ListView {
                model: ["Bucharest", "Budapest", "Brussels"]
                delegate: QQC2.ItemDelegate {
                    required property string modelData
                    width: ListView.view.width
                    text: modelData
                }
            }
        }
    }
}
