import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import "common"

// Texts with icons, icons alone with a checked one, a single segment; one segment hovered.
Scene {
    height: 180
    forms: ["mobile", "tablet"]
    hoverItem: spot

    ColumnLayout {
        spacing: 16

        SegmentedButton {
            id: edit

            actions: [
                Tavinoro.Action { text: "Cut"; icon.name: "edit-cut" },
                Tavinoro.Action { text: "Copy"; icon.name: "edit-copy" },
                Tavinoro.Action { text: "Paste"; icon.name: "edit-paste"; enabled: false }
            ]

            Spot {
                id: spot

                x: 20
                y: edit.height / 2
            }
        }
        SegmentedButton {
            actions: [
                Tavinoro.Action { text: "Left"; icon.name: "format-justify-left"; checkable: true; checked: true; displayHint: Tavinoro.DisplayHint.IconOnly },
                Tavinoro.Action { text: "Centre"; icon.name: "format-justify-center"; checkable: true; displayHint: Tavinoro.DisplayHint.IconOnly },
                Tavinoro.Action { text: "Right"; icon.name: "format-justify-right"; checkable: true; displayHint: Tavinoro.DisplayHint.IconOnly }
            ]
        }
        SegmentedButton {
            actions: [
                Tavinoro.Action { text: "Alone" }
            ]
        }
    }
}
