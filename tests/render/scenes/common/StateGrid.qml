import QtQuick
import QtQuick.Layouts

// One item of `delegate` per entry of `cells`, in a grid. An entry gives the item's property
// values, at creation (so required properties can be among them); a key with a dot
// ("icon.name") reaches a grouped property. `focused: true` and `hovered: true` name the item
// the scene focuses or hovers.
GridLayout {
    id: grid

    property var cells: []
    property Component delegate
    property Item focusItem: null
    property Item hoverItem: null
    // Off for items that keep their own size.
    property bool fillCells: true
    // Where the items go instead of this grid: the owner of a list property (a FormCard) and
    // the list (its `delegates`), so that they stand in a column of that item.
    property Item intoItem: null
    property var intoList: null

    Layout.fillWidth: true
    columns: 3
    columnSpacing: 8
    rowSpacing: 8

    Component.onCompleted: {
        for (let i = 0; i < cells.length; ++i) {
            let cell = cells[i]
            let initial = {}
            let grouped = []
            for (let key of Object.keys(cell)) {
                if (key === "focused" || key === "hovered")
                    continue
                if (key.indexOf(".") >= 0)
                    grouped.push(key)
                else
                    initial[key] = cell[key]
            }
            let item = delegate.createObject(intoItem ? intoItem : grid, initial)
            if (intoItem)
                intoList.push(item)
            // Columns of one width, whatever the texts.
            if (fillCells && !intoItem) {
                item.Layout.fillWidth = true
                item.Layout.preferredWidth = 1
            }
            for (let key of grouped) {
                let parts = key.split(".")
                item[parts[0]][parts[1]] = cell[key]
            }
            if (cell.focused)
                focusItem = item
            if (cell.hovered)
                hoverItem = item
        }
    }
}
