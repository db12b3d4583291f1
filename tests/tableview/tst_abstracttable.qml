import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Qt.labs.qmlmodels
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.tableview

// The base shared by both tables: the column list, the width rule, the selection rules with
// Ctrl and Shift, and the context menu. The rules run on a YTableView over 6 × 4 cells.
Item {
    id: root

    width: 600
    height: 500

    Component {
        id: gridModel
        TableModel {
            TableModelColumn { display: "c0" }
            TableModelColumn { display: "c1" }
            TableModelColumn { display: "c2" }
            TableModelColumn { display: "c3" }
            rows: [0, 1, 2, 3, 4, 5].map(r => ({ c0: r + ":0", c1: r + ":1", c2: r + ":2", c3: r + ":3" }))
        }
    }

    Component {
        id: header
        HeaderComponent {
            width: 80
        }
    }

    Component {
        id: tableComponent
        YTableView {
            width: 400
            height: 300
        }
    }

    Component {
        id: listModelComponent
        ListModel {
            ListElement { name: "a" }
            ListElement { name: "b" }
        }
    }

    Component {
        id: listTableComponent
        ListTableView {
            width: 300
            height: 200
        }
    }

    // The module's private files are public types: an importer may create them.
    Component {
        id: bareTable
        AbstractTable {
            width: 100
            height: 100
        }
    }
    Component {
        id: bareRow
        ListRowDelegate {
            model: ({ name: "a" })
            index: 0
            __table: null
        }
    }

    Component {
        id: actionComponent
        QQC2.Action {
            text: "Copy"
        }
    }

    MouseArea {
        id: below

        property int presses: 0

        anchors.fill: parent
        acceptedButtons: Qt.RightButton
        onPressed: presses++
    }

    TestCase {
        name: "AbstractTable"
        when: windowShown

        function makeHeaders(count, properties) {
            const headers = []
            for (let i = 0; i < count; ++i)
                headers.push(createTemporaryObject(header, root, Object.assign({ title: "C" + i }, properties ? properties[i] : {})))
            return headers
        }

        // Lists go in after creation: Qt 6.4 passes only a list's first element as an
        // initial property.
        function makeTable(properties) {
            const model = createTemporaryObject(gridModel, root)
            const initial = Object.assign({ model: model }, properties || {})
            const headers = initial.headerComponents || makeHeaders(4)
            delete initial.headerComponents
            const table = createTemporaryObject(tableComponent, root, initial)
            verify(table)
            table.headerComponents = headers
            waitForRendering(table)
            return table
        }

        function cells(table) {
            return table.selectionModel.selectedIndexes.map(index => index.row + "," + index.column).sort()
        }

        function cellList(pairs) {
            return pairs.map(pair => pair[0] + "," + pair[1]).sort()
        }

        function range(fromRow, toRow, fromColumn, toColumn) {
            const pairs = []
            for (let r = fromRow; r <= toRow; ++r) {
                for (let c = fromColumn; c <= toColumn; ++c)
                    pairs.push([r, c])
            }
            return pairs
        }

        function currentOf(table) {
            const current = table.selectionModel.currentIndex
            return current.valid ? [current.row, current.column] : null
        }

        function test_selectionRules_data() {
            return [
                { tag: "no key replaces the selection", selected: [[1, 1], [2, 2]], current: [1, 1],
                  target: [3, 2], expected: [[3, 2]], expectedCurrent: [3, 2] },
                { tag: "ctrl on the only selected cell empties it", selected: [[2, 2]], current: [2, 2], control: true,
                  target: [2, 2], expected: [], expectedCurrent: null },
                { tag: "ctrl adds a cell", selected: [[1, 1]], current: [1, 1], control: true,
                  target: [3, 2], expected: [[1, 1], [3, 2]], expectedCurrent: [3, 2] },
                { tag: "shift without current starts at the origin", selected: [], current: null, shift: true,
                  target: [2, 1], expected: range(0, 2, 0, 1), expectedCurrent: null },
                { tag: "shift spans from the current cell", selected: [[2, 3]], current: [2, 3], shift: true,
                  target: [5, 1], expected: range(2, 5, 1, 3), expectedCurrent: [2, 3] },
                { tag: "shift keeps the selection", selected: [[0, 0], [2, 3]], current: [2, 3], shift: true,
                  target: [3, 2], expected: [[0, 0]].concat(range(2, 3, 2, 3)), expectedCurrent: [2, 3] },
                { tag: "ctrl wins over shift", selected: [[2, 2]], current: [2, 2], control: true, shift: true,
                  target: [4, 1], expected: [[2, 2], [4, 1]], expectedCurrent: [4, 1] },
                { tag: "single selection ignores ctrl", selected: [[1, 1]], current: [1, 1], control: true,
                  single: true, target: [3, 2], expected: [[3, 2]], expectedCurrent: [3, 2] },
                { tag: "single selection ignores shift", selected: [[1, 1]], current: [1, 1], shift: true,
                  single: true, target: [3, 2], expected: [[3, 2]], expectedCurrent: [3, 2] },
                { tag: "selection disabled changes nothing", selected: [[1, 1]], current: [1, 1], disabled: true,
                  target: [3, 2], expected: [[1, 1]], expectedCurrent: [1, 1] },
            ]
        }

        function test_selectionRules(data) {
            const table = makeTable()
            const selection = table.selectionModel
            for (const pair of data.selected)
                selection.select(table.model.index(pair[0], pair[1]), ItemSelectionModel.Select)
            if (data.current)
                selection.setCurrentIndex(table.model.index(data.current[0], data.current[1]), ItemSelectionModel.NoUpdate)
            if (data.single)
                table.selectionMode = AbstractTable.SingleSelection
            if (data.disabled)
                table.selectionBehavior = TableView.SelectionDisabled
            table.__isControlModifier = !!data.control
            table.__isShiftModifier = !!data.shift

            table.__selectCell(data.target[0], data.target[1])

            compare(cells(table), cellList(data.expected))
            compare(currentOf(table), data.expectedCurrent)
        }

        function test_withoutSelectionModelNothingHappens() {
            const table = makeTable({ selectionModel: null })
            table.__selectCell(1, 1)
            table.__selectRow(1)
            table.__selectColumn(1)
            compare(table.selectionModel, null)
        }

        function test_selectRowAndColumnTakeTheWholeLine_data() {
            return [
                { tag: "row", row: true },
                { tag: "column", row: false },
            ]
        }

        function test_selectRowAndColumnTakeTheWholeLine(data) {
            const table = makeTable()
            table.selectionModel.select(table.model.index(0, 0), ItemSelectionModel.Select)
            if (data.row) {
                table.__selectRow(3)
                compare(cells(table), cellList(range(3, 3, 0, 3)))
                compare(currentOf(table), [3, 3])
            } else {
                table.__selectColumn(2)
                compare(cells(table), cellList(range(0, 5, 2, 2)))
                compare(currentOf(table), [5, 2])
            }
        }

        function test_selectRowWithCtrlTogglesEachCell() {
            const table = makeTable()
            table.selectionModel.select(table.model.index(3, 1), ItemSelectionModel.Select)
            table.selectionModel.select(table.model.index(0, 0), ItemSelectionModel.Select)
            table.__isControlModifier = true
            table.__selectRow(3)
            compare(cells(table), cellList([[0, 0], [3, 0], [3, 2], [3, 3]]))
        }

        function test_columnListSkipsHiddenAndNull() {
            const headers = makeHeaders(3, [{}, { visible: false }, {}])
            const table = makeTable({ headerComponents: [headers[0], null, headers[1], headers[2]] })
            compare(table.columnCount, 2)
            compare(table.__columnModel.get(0).headerComponent, headers[0])
            compare(table.__columnModel.get(1).headerComponent, headers[2])

            // A later change of the list rebuilds it; the descriptions' own order comes back.
            table.__columnModel.move(0, 1, 1)
            table.headerComponents = [headers[2], headers[0]]
            compare(table.columnCount, 2)
            compare(table.__columnModel.get(0).headerComponent, headers[2])
        }

        function test_destroyedDescription_data() {
            return [
                { tag: "table view", list: false },
                { tag: "list table view", list: true },
            ]
        }

        // A description that goes away before the next rebuild leaves its column empty, quietly.
        function test_destroyedDescription(data) {
            const kept = createTemporaryObject(header, root, { title: "kept", textRole: "name", width: 80 })
            const doomed = header.createObject(root, { title: "doomed", textRole: "name", width: 50 })
            let table
            if (data.list) {
                table = createTemporaryObject(listTableComponent, root, { model: createTemporaryObject(listModelComponent, root) })
                table.headerComponents = [kept, doomed]
            } else {
                table = makeTable({ headerComponents: [kept, doomed] })
            }
            waitForRendering(table)
            compare(table.contentWidth, 130)
            doomed.destroy()
            wait(0)
            // The next change of the widths sums without it.
            kept.width = 90
            tryCompare(table, "contentWidth", 90)
            waitForRendering(table)
        }

        function test_columnWidthRule_data() {
            return [
                { tag: "explicit below the minimum", width: 100, minimumWidth: 40, resizable: true, explicitWidth: 10, expected: 40 },
                { tag: "explicit above the minimum", width: 100, minimumWidth: 40, resizable: true, explicitWidth: 70, expected: 70 },
                { tag: "not resizable keeps its width", width: 100, minimumWidth: 40, resizable: false, explicitWidth: 10, expected: 100 },
                { tag: "no explicit width", width: 100, minimumWidth: 40, resizable: true, explicitWidth: 0, expected: 100 },
                { tag: "width zero", width: 0, minimumWidth: 40, resizable: true, explicitWidth: 0, expected: 0 },
            ]
        }

        function test_columnWidthRule(data) {
            const description = createTemporaryObject(header, root, {
                width: data.width, minimumWidth: data.minimumWidth, resizable: data.resizable })
            const table = makeTable({ headerComponents: [description] })
            compare(table.__columnWidth(0, data.explicitWidth), data.expected)
        }

        function test_importerCreatesPrivateTypes() {
            const table = createTemporaryObject(bareTable, root)
            verify(table)
            compare(table.columnCount, 0)
            compare(table.rowCount, 0)
            verify(createTemporaryObject(bareRow, root))
        }

        // A row takes its cells, their widths and its height from the table it is given, not
        // from the document that creates it.
        function test_rowTakesItsCellsFromItsTable() {
            const table = createTemporaryObject(listTableComponent, root, { model: createTemporaryObject(listModelComponent, root) })
            table.headerComponents = makeHeaders(2, [{ textRole: "name", width: 70 }, { textRole: "name", width: 50 }])
            table.compact = false
            const item = createTemporaryObject(bareRow, root, { __table: table })
            verify(item)
            waitForRendering(item)
            const cells = []
            for (let i = 0; i < item.contentItem.children.length; ++i) {
                if (item.contentItem.children[i] instanceof ListCellDelegate)
                    cells.push(item.contentItem.children[i])
            }
            compare(cells.map(cell => cell.width), [70, 50])
            compare(cells.map(cell => cell.contentItem.item.text), ["a", "a"])
            compare(item.height, table.__rowHeight)
        }

        function test_defaults() {
            const description = createTemporaryObject(header, root)
            compare(description.minimumWidth, Tavinoro.Units.gridUnit * 2)
            compare(description.itemDelegate, description.__baseDelegate)
            compare(description.headerDelegate, description.__baseDelegate)
            const table = makeTable()
            compare(table.selectionMode, AbstractTable.ExtendedSelection)
            compare(table.selectionBehavior, TableView.SelectCells)
            compare(table.__rowHeight, Tavinoro.Units.gridUnit * 2)
            table.compact = false
            compare(table.__rowHeight, Tavinoro.Units.gridUnit * 3)
            const list = createTemporaryObject(listTableComponent, root)
            compare(list.selectionBehavior, TableView.SelectRows)
            compare(list.sortRole, -1)
            compare(list.alternatingRows, true)
        }

        function test_defaultSelectionModelFollowsTheModel() {
            const table = makeTable()
            compare(table.selectionModel.model, table.model)
            const other = createTemporaryObject(gridModel, root)
            table.model = other
            compare(table.selectionModel.model, other)
        }

        // Below: the flags as the keyboard and the pointer set them. A modifier key's own
        // event reports its modifier as pressed on press and released on release; QtTest
        // gives that with keyPress(key) and keyRelease(key, modifier).
        function cellCenter(table, row, column) {
            const rowHeight = table.__rowHeight
            return Qt.point(column * 80 + 40, rowHeight + row * rowHeight + rowHeight / 2)
        }

        function clickCell(table, row, column, modifiers) {
            const point = cellCenter(table, row, column)
            mouseClick(table, point.x, point.y, Qt.LeftButton, modifiers || Qt.NoModifier)
        }

        function test_ctrlKeyThenClickToggles() {
            const table = makeTable()
            clickCell(table, 1, 1)
            compare(cells(table), ["1,1"])
            keyPress(Qt.Key_Control)
            verify(table.__isControlModifier)
            clickCell(table, 2, 2)
            compare(cells(table), ["1,1", "2,2"])
            keyRelease(Qt.Key_Control, Qt.ControlModifier)
            verify(!table.__isControlModifier)
            clickCell(table, 3, 3)
            compare(cells(table), ["3,3"])
        }

        function test_shiftKeyThenClickExtends() {
            const table = makeTable()
            clickCell(table, 1, 1)
            keyPress(Qt.Key_Shift)
            clickCell(table, 2, 2)
            keyRelease(Qt.Key_Shift, Qt.ShiftModifier)
            compare(cells(table), cellList(range(1, 2, 1, 2)))
            compare(currentOf(table), [1, 1])
        }

        // Ctrl held while the focus was elsewhere: the click itself says so.
        function test_clickModifiersCount_data() {
            return [
                { tag: "ctrl", modifiers: Qt.ControlModifier, expected: ["1,1", "2,2"] },
                { tag: "shift", modifiers: Qt.ShiftModifier, expected: ["1,1", "1,2", "2,1", "2,2"] },
                { tag: "none", modifiers: Qt.NoModifier, expected: ["2,2"] },
            ]
        }

        function test_clickModifiersCount(data) {
            const table = makeTable()
            clickCell(table, 1, 1)
            elsewhere.forceActiveFocus()
            verify(!table.__isControlModifier && !table.__isShiftModifier)
            clickCell(table, 2, 2, data.modifiers)
            compare(cells(table), data.expected)
            // Only the click carried them.
            verify(!table.__controlHeld && !table.__shiftHeld)
        }

        function test_focusLossClearsTheKeyFlags() {
            const table = makeTable()
            clickCell(table, 1, 1)
            keyPress(Qt.Key_Control)
            keyPress(Qt.Key_Shift, Qt.ControlModifier)
            verify(table.__isControlModifier && table.__isShiftModifier)
            // The releases go to another item.
            elsewhere.forceActiveFocus()
            keyRelease(Qt.Key_Shift, Qt.ControlModifier | Qt.ShiftModifier)
            keyRelease(Qt.Key_Control, Qt.ControlModifier)
            verify(!table.__isControlModifier)
            verify(!table.__isShiftModifier)
            clickCell(table, 2, 2)
            compare(cells(table), ["2,2"])
        }

        function test_rowClickSelectsTheFirstCell() {
            const model = createTemporaryObject(listModelComponent, root)
            const table = createTemporaryObject(listTableComponent, root, { model: model })
            table.headerComponents = makeHeaders(1)
            table.rowClicked(1)
            compare(cells(table), ["1,0"])
        }

        function test_contextMenu_data() {
            return [
                { tag: "no actions", actions: false },
                { tag: "actions", actions: true },
            ]
        }

        function test_contextMenu(data) {
            const table = makeTable()
            if (data.actions)
                table.actions = [createTemporaryObject(actionComponent, root)]
            below.presses = 0
            elsewhere.forceActiveFocus()
            mousePress(table, 130, 90, Qt.RightButton)
            verify(table.activeFocus)
            mouseRelease(table, 130, 90, Qt.RightButton)
            compare(below.presses, data.actions ? 0 : 1)
            const popup = findMenu(table)
            verify(popup)
            compare(popup.visible, data.actions)
            if (data.actions) {
                compare(popup.x, 130)
                compare(popup.y, 90)
                popup.close()
                tryCompare(popup, "visible", false)
            }
        }

        function findMenu(table) {
            const children = table.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (!(children[i] instanceof MouseArea))
                    continue
                for (let j = 0; j < children[i].data.length; ++j) {
                    if (children[i].data[j] instanceof QQC2.Menu)
                        return children[i].data[j]
                }
            }
            return null
        }
    }

    Item {
        id: elsewhere
        focus: false
        activeFocusOnTab: true
    }
}
