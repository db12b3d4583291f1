pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls as QQC2
import "private" as Private

// A table over a table model: one column per model column that a column description shows,
// under a header that the user may reorder.
Private.AbstractTable {
    id: root

    signal cellClicked(int row, int column)
    signal cellDoubleClicked(int row, int column)

    contentWidth: __columnsContentWidth()
    contentHeight: header.contentHeight + tableView.contentHeight
    selectionBehavior: TableView.SelectCells
    __rowCount: tableView.rows
    __mapsModelColumns: true

    onCellClicked: (row, column) => {
        switch (selectionBehavior) {
        case TableView.SelectCells:
            __selectCell(row, column)
            break
        case TableView.SelectRows:
            __selectRow(row)
            break
        case TableView.SelectColumns:
            __selectColumn(column)
            break
        }
    }
    on__ColumnWidthsChanged: Qt.callLater(__relayout) // qmllint disable type

    // The header shows the column list in its order; the table view keeps the model's column
    // order and each cell is moved under its own header cell.
    Private.TableHeader {
        id: header

        width: tableView.width
        table: root
    }

    TableView {
        id: tableView

        anchors.fill: parent
        anchors.topMargin: header.height
        model: root.model
        interactive: false
        alternatingRows: root.alternatingRows
        selectionModel: root.selectionModel
        selectionBehavior: root.selectionBehavior
        rowHeightProvider: () => root.__rowHeight
        // Qt 6.4's TableView takes every key event while it has a selection model, so it
        // passes the modifiers on before it handles them.
        Keys.priority: Keys.BeforeItem
        Keys.onPressed: event => root.__trackModifiers(event)
        Keys.onReleased: event => root.__trackModifiers(event)
        // A model column without a description takes no room.
        columnWidthProvider: column => {
            const description = root.__modelColumnHeaders[column] ?? null
            return description ? root.__headerWidth(description, 0) : 0
        }

        delegate: Private.TableCellDelegate {
            id: cell

            __table: root
            transform: Translate {
                x: root.__columnShift[cell.column] ?? 0
            }
            onClicked: root.cellClicked(row, column)
            onDoubleClicked: root.cellDoubleClicked(row, column)
        }

        Component.onCompleted: {
            if ("selectionMode" in tableView)
                tableView["selectionMode"] = Qt.binding(() => root.selectionMode)
        }
    }

    QQC2.SelectionRectangle {
        // Qt 6.4's table view has no selection mode to hold a drag to one cell, and the
        // rectangle finds cells where the table view lays them out, not where they are shown.
        enabled: root.__multipleSelection && !root.__columnsShifted
        target: tableView
        topLeftHandle: null
        bottomRightHandle: null
    }

    // The widths of the model columns, and how far each column's cells move to sit under
    // their header cell: the header's x of the column minus the table view's.
    readonly property var __modelColumnWidths: __modelColumnHeaders.map(description => __headerWidth(description, 0))
    readonly property var __columnShift: {
        const shifts = []
        let modelX = 0
        for (let column = 0; column < __modelColumnWidths.length; ++column) {
            // A model column without a header cell takes no room and stays where it is.
            const position = __positionOfModelColumn[column]
            shifts.push(position >= 0 ? __headerX(position) - modelX : 0)
            modelX += __modelColumnWidths[column]
        }
        return shifts
    }
    readonly property bool __columnsShifted: __columnShift.some(shift => shift !== 0)
    readonly property var __columnWidths: {
        void __columnOrder
        const widths = __modelColumnWidths.slice()
        for (let position = 0; position < __columnModel.count; ++position)
            widths.push(__columnWidth(position, 0))
        return widths
    }

    function __headerX(position: int): real {
        let x = 0
        for (let p = 0; p < position; ++p)
            x += __columnWidth(p, 0)
        return x
    }

    function __relayout() {
        header.forceLayout()
        tableView.forceLayout()
    }
}
