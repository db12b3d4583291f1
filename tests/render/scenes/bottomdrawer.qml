import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import "common"

// Open, with a header above its rows; the second scene form shows the bare drawer's handle.
Scene {
    width: 480
    height: 480
    forms: ["mobile"]

    function prepare() {
        drawer.open()
    }

    QQC2.Label {
        text: "Behind the drawer"
    }

    BottomDrawer {
        id: drawer

        headerContentItem: Tavinoro.Heading {
            level: 2
            text: "Share the photo"
            enabled: !Tavinoro.Settings.isMobile
        }

        ColumnLayout {
            spacing: 0

            Repeater {
                model: ["Send by email", "Copy the link", "Print"]
                delegate: QQC2.ItemDelegate {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                }
            }
        }
    }
}
