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

        // Once columns are out of model order, a drag selects the cells it covers on screen,
        // as the selection rectangle does while they are in it.
        DragHandler {
            target: null
            enabled: root.__multipleSelection && root.__columnsShifted

            onActiveChanged: {
                if (active) {
                    root.__startDragSelection(centroid.pressPosition)
                    root.__dragSelectTo(centroid.position)
                }
            }
            onCentroidChanged: {
                if (active)
                    root.__dragSelectTo(centroid.position)
            }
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

    // The cells of the drag's start and of its end so far, each as its position in the column
    // list (x) and its row (y); -1 while no drag selects.
    property point __dragStart: Qt.point(-1, -1)
    property point __dragEnd: Qt.point(-1, -1)

    // The cell shown under a point of the table view: its position in the column list and its
    // row, each the nearest one where the point lies beyond the cells.
    function __cellAt(point: point): point {
        let position = 0
        let right = __columnWidth(0, 0)
        while (position < __columnCount - 1 && point.x >= right) {
            ++position
            right += __columnWidth(position, 0)
        }
        const row = Math.min(Math.max(Math.floor(point.y / __rowHeight), 0), __rowCount - 1)
        return Qt.point(position, row)
    }

    function __startDragSelection(from: point) {
        __dragStart = Qt.point(-1, -1)
        if (!selectionModel || selectionBehavior === TableView.SelectionDisabled || __columnCount === 0 || __rowCount === 0)
            return
        selectionModel.clear()
        __dragStart = __cellAt(from)
        __dragEnd = Qt.point(-1, -1)
    }

    // Selects what lies between the drag's start and `to` on screen, as the selection
    // rectangle does in model order: the cells, or whole rows or columns by the behaviour;
    // the current cell follows the pointer.
    function __dragSelectTo(to: point) {
        const selection = selectionModel
        if (!selection || __dragStart.x < 0)
            return
        const end = __cellAt(to)
        if (end === __dragEnd)
            return
        __dragEnd = end
        const rows = selectionBehavior === TableView.SelectColumns
                     ? [0, __rowCount - 1] : [Math.min(__dragStart.y, end.y), Math.max(__dragStart.y, end.y)]
        const columns = []
        if (selectionBehavior === TableView.SelectRows) {
            for (let column = 0; column < tableView.columns; ++column)
                columns.push(column)
        } else {
            for (let position = Math.min(__dragStart.x, end.x); position <= Math.max(__dragStart.x, end.x); ++position) {
                const column = __modelColumn(position)
                if (column >= 0)
                    columns.push(column)
            }
        }
        selection.clear()
        for (let row = rows[0]; row <= rows[1]; ++row) {
            for (let i = 0; i < columns.length; ++i)
                selection.select(model.index(row, columns[i]), ItemSelectionModel.Select)
        }
        selection.setCurrentIndex(model.index(end.y, __modelColumn(end.x)), ItemSelectionModel.NoUpdate)
    }

    function __relayout() {
        header.forceLayout()
        tableView.forceLayout()
    }
}
