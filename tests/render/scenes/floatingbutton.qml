import QtQuick
import org.ovo.velmora.components
import "common"

Scene {
    height: 200
    forms: ["mobile"]
    focusItem: grid.focusItem
    hoverItem: grid.hoverItem

    StateGrid {
        id: grid

        columns: 4
        fillCells: false
        cells: [
            { text: "Add", "icon.name": "list-add" },
            { text: "Round", "icon.name": "document-edit-symbolic", radius: Infinity },
            { text: "Margins", "icon.name": "mail-send-symbolic", margins: 8 },
            { text: "Disabled", "icon.name": "edit-delete", enabled: false },
            { text: "Down", "icon.name": "go-down", down: true },
            { text: "Checked", "icon.name": "emblem-default", checkable: true, checked: true },
            { text: "Focused", "icon.name": "input-keyboard", focused: true },
            { text: "Hovered", "icon.name": "input-mouse", hovered: true },
        ]
        delegate: Component {
            FloatingButton {}
        }
    }
}
