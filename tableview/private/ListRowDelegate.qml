pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// A row of ListTableView: one cell per entry of the enclosing table's column list.
T.ItemDelegate {
    id: control

    required property var model
    required property int index
    // The table whose column list gives the row its cells.
    required property AbstractTable __table
    property bool alternatingRows: false

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    // The height of its cells, known before the row positioner lays them out: a row of no
    // height yet makes the list view create every row, drop those past its height and make
    // them again.
    implicitHeight: (__table && __table.__columnCount > 0 ? __table.__rowHeight : 0) + topPadding + bottomPadding
    padding: 0
    horizontalPadding: 0
    focusPolicy: Qt.ClickFocus
    hoverEnabled: !Tavinoro.Settings.isMobile
    Accessible.role: Accessible.Row

    background: Rectangle {
        color: control.__selectionShown ? control.Tavinoro.Theme.highlightColor
             : control.enabled && control.hovered && !Tavinoro.Settings.isMobile ? Qt.alpha(control.Tavinoro.Theme.hoverColor, 0.3)
             : control.alternatingRows && control.index % 2 === 1 ? control.Tavinoro.Theme.alternateBackgroundColor
             : "transparent"
    }

    contentItem: Row {
        spacing: 0

        Repeater {
            model: control.__table ? control.__table.__columnModel : null

            ListCellDelegate {
                implicitWidth: model.headerComponent ? model.headerComponent.width : 0
                implicitHeight: control.__table ? control.__table.__rowHeight : 0
                entry: control.model
                rowIndex: control.index
                __selected: control.__selectionShown
                __selectedTextColor: control.Tavinoro.Theme.highlightedTextColor
            }
        }
    }

    readonly property bool __selectionShown: enabled && (down || highlighted)
}
