import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import "common"

Scene {
    height: 160
    forms: ["mobile"]
    hoverItem: spot

    RowLayout {
        spacing: 24

        FloatingToolBar {
            id: tools

            contentItem: Tavinoro.ActionToolBar {
                actions: [
                    Tavinoro.Action { text: "Pen"; icon.name: "document-edit-symbolic" },
                    Tavinoro.Action { text: "Eraser"; icon.name: "edit-clear-symbolic"; checkable: true; checked: true },
                    Tavinoro.Action { text: "Undo"; icon.name: "edit-undo"; enabled: false }
                ]
            }

            Spot {
                id: spot

                x: 20
                y: tools.height / 2
            }
        }
        FloatingToolBar {
            contentItem: Tavinoro.Heading {
                level: 3
                text: "Any content"
            }
        }
    }
}
