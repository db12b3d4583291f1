import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// A cell of YTableView: the style's item delegate around the column's content component.
QQC2.ItemDelegate {
    id: control

    required property int row
    required property var index
    required property int column
    required property bool current
    required property bool selected
    required property var model
    // The table whose column descriptions the cell shows.
    required property AbstractTable __table

    // The description of the model column this cell shows, wherever the column list has it.
    readonly property AbstractHeaderComponent headerComponent: __table ? __table.__modelColumnHeaders[column] ?? null : null

    // The size the table view gives the cell, so that its content is laid out once.
    implicitWidth: headerComponent ? headerComponent.width : 0
    implicitHeight: __table ? __table.__rowHeight : 0
    // The content component brings its own padding, as in the header.
    padding: 0
    highlighted: selected
    focusPolicy: Qt.ClickFocus
    Accessible.role: Accessible.Cell

    contentItem: Loader {
        readonly property var modelData: {
            const display = control.model.display
            if (display !== null && display !== undefined)
                return display
            const role = control.headerComponent ? control.headerComponent.textRole : ""
            return role ? control.model[role] : undefined
        }
        // Aliases rather than bindings: cheaper in every cell.
        property alias index: control.index
        property alias row: control.row
        property alias column: control.column
        property alias model: control.model
        property alias __selected: control.__textOnHighlight
        property alias __selectedTextColor: control.__highlightedTextColor

        sourceComponent: control.headerComponent ? control.headerComponent.itemDelegate : null
    }

    // Where the style fills a selected cell with the palette's highlight, text takes the
    // highlighted text colour that goes with it; other styles draw selected cells in colours
    // of their own.
    readonly property bool __textOnHighlight: {
        if (!selected)
            return false
        let fill = background as Rectangle
        return !!fill && Qt.colorEqual(fill.color, palette.highlight)
    }
    readonly property color __highlightedTextColor: __textOnHighlight ? palette.highlightedText : "transparent"

    Rectangle {
        anchors.fill: parent
        visible: control.current
        color: "transparent"
        border.width: 1
        border.color: Tavinoro.Theme.highlightColor
    }
}
