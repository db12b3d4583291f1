import QtQuick
import org.ovo.velmora.delegates
import "common"
import "common/states.js" as States

Scene {
    forms: ["mobile", "tablet"]
    focusItem: grid.focusItem
    hoverItem: grid.hoverItem

    StateGrid {
        id: grid

        cells: States.toggles
        delegate: Component {
            CheckDelegate {}
        }
    }
}
