pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2

// The header row of both tables: a cell per entry of the table's column list, in its order,
// the sort arrow on the column whose role the table is sorted by.
QQC2.HorizontalHeaderView {
    id: header

    required property AbstractTable table

    height: table.__rowHeight
    model: table.__columnModel
    interactive: false
    rowHeightProvider: () => header.table.__rowHeight
    // Qt 6.4 has no explicit (user-resized) widths, and asks before it loads a column, so the
    // description's width is the width from the start.
    columnWidthProvider: column => header.table.__columnWidth(column, 0)

    delegate: HeaderDelegate {
        __table: header.table
        sortEnabled: !!headerComponent && headerComponent.role === header.table.sortRole
        sortOrder: header.table.sortOrder
        onClicked: header.table.columnClicked(index, headerComponent)
        onDoubleClicked: header.table.columnDoubleClicked(index, headerComponent)
    }
}
