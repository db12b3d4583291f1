import QtQuick
import QtQuick.Templates as T

// A cell of a ListTableView row: the column's content component over one role of the row.
T.Control {
    id: control

    required property int index
    required property var model
    property var entry
    property int rowIndex
    // Whether the row shows its selection highlight, and the text colour that goes with it.
    property bool __selected: false
    property color __selectedTextColor

    hoverEnabled: false
    Accessible.role: Accessible.Cell

    contentItem: Loader {
        readonly property var modelData: control.entry && control.model.headerComponent
                                         ? control.entry[control.model.headerComponent.textRole] : undefined
        // Aliases rather than bindings: cheaper in every cell.
        property alias model: control.entry
        property alias row: control.rowIndex
        property alias column: control.index
        property alias __selected: control.__selected
        property alias __selectedTextColor: control.__selectedTextColor

        sourceComponent: control.model.headerComponent ? control.model.headerComponent.itemDelegate : null
    }
}
