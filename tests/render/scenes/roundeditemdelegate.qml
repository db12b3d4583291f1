import QtQuick
import QtQuick.Layouts
import org.ovo.velmora.delegates
import "common"
import "common/states.js" as States

Scene {
    id: scene

    forms: ["mobile", "tablet"]
    focusItem: grid.focusItem
    hoverItem: grid.hoverItem

    StateGrid {
        id: grid

        cells: States.rows.concat([
            { text: "Drop over it", dropAreaHovered: true },
            { text: "Highlighted, drop over it", highlighted: true, dropAreaHovered: true },
        ])
        delegate: Component {
            RoundedItemDelegate {}
        }
    }

    // In a list: the first and last rows keep a wider inset, the current row is highlighted.
    ListView {
        Layout.preferredWidth: 240
        Layout.preferredHeight: contentHeight
        interactive: false
        currentIndex: 1
        model: ["First", "Current", "Last"]
        delegate: RoundedItemDelegate {
            required property int index
            required property string modelData
            text: modelData
            icon.name: "folder"
        }
    }
}
