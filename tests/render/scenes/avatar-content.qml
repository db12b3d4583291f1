import QtQuick
import org.ovo.velmora.components
import "common"

// What an application lays on the avatar's square stays above the picture, the icon and the
// initials, however late they come.
Scene {
    height: 120

    Row {
        spacing: 16

        Repeater {
            model: [
                { name: "Alice Martin" },
                { name: "", iconSource: "avatar-default-symbolic" },
                { name: "Portrait", source: Qt.resolvedUrl("common/portrait.png") },
            ]

            Avatar {
                id: avatar

                required property var modelData

                width: 64
                height: 64
                name: modelData.name
                iconSource: modelData.iconSource || "user"
                source: modelData.source || ""

                Rectangle {
                    parent: avatar.clippedContent
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                    width: 16
                    height: 16
                    radius: 8
                    color: "#27ae60"
                }
            }
        }
    }
}
