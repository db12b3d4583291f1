import QtQuick
import QtQuick.Controls as QQC2
import QtQml.Models
import org.ovo.tavinoro as Tavinoro

// The base of both tables: the column list built from the column descriptions, the row
// height, the column width rule, the sort indicator state, the selection rules and the
// context menu. The views place their own inner view in it.
Flickable {
    id: root

    // Qt 6.4's TableView has no selection modes; same values as later Qt's.
    enum SelectionMode {
        SingleSelection,
        ContiguousSelection,
        ExtendedSelection
    }

    property var model
    property list<AbstractHeaderComponent> headerComponents
    readonly property int rowCount: __rowCount
    readonly property int columnCount: __columnCount
    property bool alternatingRows: true
    property bool compact: true
    property alias actions: contextMenu.contentData
    property int sortOrder: Qt.AscendingOrder
    property int sortRole: -1
    property ItemSelectionModel selectionModel: ItemSelectionModel {
        model: root.model ? root.model : null
    }
    property int selectionBehavior: TableView.SelectRows
    property int selectionMode: AbstractTable.ExtendedSelection

    signal columnClicked(int column, var headerComponent)
    signal columnDoubleClicked(int column, var headerComponent)
    signal rowClicked(int row)
    signal rowDoubleClicked(int row)

    interactive: false
    focus: true
    Accessible.role: Accessible.Table

    onRowClicked: row => __selectCell(row, 0)
    onHeaderComponentsChanged: {
        if (__completed)
            updateModel()
    }
    Component.onCompleted: {
        __completed = true
        updateModel()
    }

    Keys.onPressed: event => __trackModifiers(event)
    Keys.onReleased: event => __trackModifiers(event)

    // A key released while the focus is elsewhere never reaches the table.
    on__FocusInsideChanged: {
        if (!__focusInside) {
            __isControlModifier = false
            __isShiftModifier = false
        }
    }

    MouseArea {
        z: -2
        width: root.contentWidth
        height: root.contentHeight
        acceptedButtons: Qt.RightButton
        propagateComposedEvents: true

        onPressed: mouse => {
            root.forceActiveFocus()
            mouse.accepted = contextMenu.count > 0
        }
        onClicked: mouse => {
            contextMenu.x = mouse.x
            contextMenu.y = mouse.y
            contextMenu.open()
        }

        QQC2.Menu {
            id: contextMenu
        }
    }

    // Watches every press in the table without taking it, for the modifiers of the click.
    Item {
        parent: root
        anchors.fill: parent
        z: 1000

        PointHandler {
            id: pointerWatcher
            acceptedButtons: Qt.LeftButton | Qt.RightButton
        }
    }

    // Internal members of the module's views and delegates.
    readonly property ListModel __columnModel: ListModel {
        onRowsMoved: root.__columnOrder++
    }
    readonly property real __rowHeight: Tavinoro.Units.gridUnit * (compact ? 2 : 3)
    property int __rowCount: 0
    readonly property int __columnCount: __columnModel.count
    property bool __isControlModifier: false
    property bool __isShiftModifier: false

    // The description shown for each model column, by model column: the descriptions keep
    // the order the application wrote, and a hidden one leaves its model column empty.
    property var __modelColumnHeaders: []
    // Set by a view whose columns are model columns (not roles of one model column).
    property bool __mapsModelColumns: false
    // Bumped whenever entries of the column list move.
    property int __columnOrder: 0
    // For a view that maps model columns: the position of each model column in the column
    // list (-1 when it has none), and the model column of each position.
    readonly property var __positionOfModelColumn: {
        void __columnOrder
        const positions = __modelColumnHeaders.map(() => -1)
        for (let position = 0; position < __columnModel.count; ++position) {
            const modelColumn = __modelColumnHeaders.indexOf(__columnModel.get(position).headerComponent)
            if (modelColumn >= 0)
                positions[modelColumn] = position
        }
        return positions
    }
    readonly property var __modelColumnOfPosition: {
        void __columnOrder
        const columns = []
        for (let position = 0; position < __columnModel.count; ++position)
            columns.push(__modelColumnHeaders.indexOf(__columnModel.get(position).headerComponent))
        return columns
    }

    readonly property bool __multipleSelection: selectionMode !== AbstractTable.SingleSelection
    property bool __completed: false
    readonly property bool __focusInside: {
        if (!Window.active)
            return false
        for (let item = Window.activeFocusItem; item; item = item.parent) {
            if (item === root)
                return true
        }
        return false
    }
    readonly property int __pointerModifiers: pointerWatcher.active ? Number(pointerWatcher.point.modifiers) : Qt.NoModifier
    // The key flags, or the modifiers of the click being handled.
    readonly property bool __controlHeld: __isControlModifier || (__pointerModifiers & Qt.ControlModifier) !== 0
    readonly property bool __shiftHeld: __isShiftModifier || (__pointerModifiers & Qt.ShiftModifier) !== 0

    function updateModel() {
        const entries = []
        const byModelColumn = []
        for (let i = 0; i < headerComponents.length; ++i) {
            const header = headerComponents[i]
            if (!(header instanceof AbstractHeaderComponent))
                continue
            byModelColumn.push(header.visible ? header : null)
            if (header.visible)
                entries.push({ headerComponent: header })
        }
        __columnModel.clear()
        // One insertion for all columns, so rows built before it take them in one go.
        if (entries.length > 0)
            __columnModel.append(entries)
        __modelColumnHeaders = byModelColumn
    }

    function __columnsContentWidth(): real {
        let sum = 0
        for (let position = 0; position < __columnModel.count; ++position) {
            // A description destroyed after the last rebuild leaves a null entry.
            const header = __columnModel.get(position).headerComponent
            if (header && header.visible)
                sum += header.width
        }
        return sum
    }

    function __headerWidth(header: AbstractHeaderComponent, explicitWidth: real): real {
        if (!header)
            return 0
        if (!header.resizable)
            return header.width
        if (explicitWidth > 0)
            return Math.max(explicitWidth, header.minimumWidth)
        return header.width
    }

    function __columnWidth(column: int, explicitWidth: real): real {
        if (column < 0 || column >= __columnModel.count)
            return 0
        return __headerWidth(__columnModel.get(column).headerComponent, explicitWidth)
    }

    function __visualColumn(modelColumn: int): int {
        if (!__mapsModelColumns)
            return modelColumn
        return modelColumn >= 0 && modelColumn < __positionOfModelColumn.length ? __positionOfModelColumn[modelColumn] : -1
    }

    function __modelColumn(position: int): int {
        if (!__mapsModelColumns)
            return position
        return position >= 0 && position < __modelColumnOfPosition.length ? __modelColumnOfPosition[position] : -1
    }

    function __selectCell(row: int, column: int) {
        const selection = selectionModel
        if (!selection || selectionBehavior === TableView.SelectionDisabled)
            return
        const multiple = __multipleSelection
        const target = model.index(row, column)

        if (multiple && __controlHeld) {
            selection.setCurrentIndex(target, ItemSelectionModel.Toggle)
            if (!selection.hasSelection) {
                selection.clear()
                selection.clearCurrentIndex()
            }
            return
        }

        if (multiple && __shiftHeld) {
            const current = selection.currentIndex
            const currentRow = current.valid ? current.row : -1
            // Columns span what lies between the two on screen.
            const fromPosition = __visualColumn(current.valid ? current.column : -1)
            const toPosition = __visualColumn(column)
            const lastRow = Math.max(currentRow, row)
            const lastPosition = Math.max(fromPosition, toPosition)
            for (let r = Math.max(Math.min(currentRow, row), 0); r <= lastRow; ++r) {
                for (let p = Math.max(Math.min(fromPosition, toPosition), 0); p <= lastPosition; ++p) {
                    const c = __modelColumn(p)
                    if (c >= 0)
                        selection.select(model.index(r, c), ItemSelectionModel.Select)
                }
            }
            return
        }

        selection.setCurrentIndex(target, ItemSelectionModel.ClearAndSelect)
    }

    // With Ctrl or Shift every cell of the row goes through the cell rules; without, the
    // row replaces the selection and the current cell ends on its last column.
    function __selectRow(row: int) {
        const selection = selectionModel
        if (!selection || selectionBehavior === TableView.SelectionDisabled)
            return
        if (__multipleSelection && (__controlHeld || __shiftHeld)) {
            for (let position = 0; position < __columnCount; ++position) {
                const column = __modelColumn(position)
                if (column >= 0)
                    __selectCell(row, column)
            }
            return
        }
        selection.clear()
        selection.clearCurrentIndex()
        for (let position = 0; position < __columnCount; ++position) {
            const column = __modelColumn(position)
            if (column >= 0)
                selection.setCurrentIndex(model.index(row, column), ItemSelectionModel.Select)
        }
    }

    function __selectColumn(column: int) {
        const selection = selectionModel
        if (!selection || selectionBehavior === TableView.SelectionDisabled)
            return
        if (__multipleSelection && (__controlHeld || __shiftHeld)) {
            for (let row = 0; row < __rowCount; ++row)
                __selectCell(row, column)
            return
        }
        selection.clear()
        selection.clearCurrentIndex()
        for (let row = 0; row < __rowCount; ++row)
            selection.setCurrentIndex(model.index(row, column), ItemSelectionModel.Select)
    }

    function __trackModifiers(event: KeyEvent) {
        __isControlModifier = (event.modifiers & Qt.ControlModifier) !== 0
        __isShiftModifier = (event.modifiers & Qt.ShiftModifier) !== 0
        event.accepted = false
    }
}
