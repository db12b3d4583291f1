import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import org.ovo.velmora.labs.components
import "common"

// The full-window frame with a leading avatar, title, subtitle, actions, content and footer.
Scene {
    width: 640
    height: 400

    function prepare() {
        popup.open()
    }

    AbstractMaximizeComponent {
        id: popup

        title: "Alice Martin"
        subtitle: "Yesterday at 18:04"
        leading: Avatar {
            name: "Alice Martin"
            implicitWidth: Tavinoro.Units.iconSizes.medium
            implicitHeight: Tavinoro.Units.iconSizes.medium
        }
        actions: [
            Tavinoro.Action { text: "Share"; icon.name: "document-share" },
            Tavinoro.Action { text: "Delete"; icon.name: "edit-delete" }
        ]
        content: Rectangle {
            color: "#404040"

            QQC2.Label {
                anchors.centerIn: parent
                text: "Content"
                color: "white"
            }
        }
        footer: QQC2.Label {
            padding: Tavinoro.Units.largeSpacing
            text: "A footer under the content"
        }
    }
}
