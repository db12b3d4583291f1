import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import "common"

Scene {
    height: 160
    forms: ["mobile"]
    focusItem: grid.focusItem
    hoverItem: grid.hoverItem

    StateGrid {
        id: grid

        columns: 6
        fillCells: false
        cells: [
            { name: "Alice Martin" },
            { name: "Down", down: true },
            { name: "Focused", focused: true },
            { name: "Disabled", enabled: false },
            { name: "Hovered", hovered: true },
            { name: "Portrait", source: Qt.resolvedUrl("common/portrait.png") },
        ]
        delegate: Component {
            AvatarButton {
                implicitWidth: Tavinoro.Units.iconSizes.large
                implicitHeight: Tavinoro.Units.iconSizes.large
            }
        }
    }
}
