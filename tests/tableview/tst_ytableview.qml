import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import Qt.labs.qmlmodels
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.tableview

// YTableView over a table model of 6 rows: clicks per selection behaviour, cell content, and
// each model column staying under its own header when the header is reordered or a
// description is hidden.
Item {
    id: root

    width: 700
    height: 500

    Component {
        id: gridModel
        TableModel {
            TableModelColumn { display: "c0"; edit: "e0" }
            TableModelColumn { display: "c1"; edit: "e1" }
            TableModelColumn { display: "c2"; edit: "e2" }
            TableModelColumn { display: "c3"; edit: "e3" }
            rows: [0, 1, 2, 3, 4, 5].map(r => ({
                c0: "r" + r + "c0", c1: "r" + r + "c1", c2: r === 2 ? null : "r" + r + "c2", c3: "r" + r + "c3",
                e0: "e" + r + "c0", e1: "e" + r + "c1", e2: "e" + r + "c2", e3: "e" + r + "c3" }))
        }
    }

    Component {
        id: header
        HeaderComponent {
            width: 100
        }
    }

    Component {
        id: tableComponent
        YTableView {
            width: 600
            height: 400
        }
    }

    // A label as the style draws it, for the colour a cell's text keeps when not selected.
    QQC2.Label {
        id: styleLabel
        visible: false
    }

    SignalSpy {
        id: cellSpy
        signalName: "cellClicked"
    }
    SignalSpy {
        id: doubleSpy
        signalName: "cellDoubleClicked"
    }

    TestCase {
        name: "YTableView"
        when: windowShown

        // Descriptions C0..C(n-1) for model columns 0..n-1, each showing role "edit" when a
        // cell has no display value.
        function makeTable(count, properties, headerProperties) {
            const headers = []
            for (let i = 0; i < count; ++i) {
                headers.push(createTemporaryObject(header, root, Object.assign({ title: "C" + i, textRole: "edit", role: i },
                                                                               headerProperties ? headerProperties[i] : {})))
            }
            const table = createTemporaryObject(tableComponent, root,
                                                Object.assign({ model: createTemporaryObject(gridModel, root) }, properties || {}))
            table.headerComponents = headers
            waitForRendering(table)
            return table
        }

        function tableView(table) {
            const children = table.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i] instanceof TableView && !(children[i] instanceof QQC2.HorizontalHeaderView))
                    return children[i]
            }
            return null
        }

        function headerView(table) {
            const children = table.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i] instanceof QQC2.HorizontalHeaderView)
                    return children[i]
            }
            return null
        }

        function cell(table, row, column) {
            return tableView(table).itemAtCell(Qt.point(column, row))
        }

        function text(item) {
            return item.contentItem.item ? item.contentItem.item.text : undefined
        }

        // Where a cell is drawn, in the table's content.
        function shownX(table, item) {
            return item.mapToItem(table.contentItem, 0, 0).x
        }

        function clickCell(table, row, column, modifiers) {
            const item = cell(table, row, column)
            mouseClick(item, item.width / 2, item.height / 2, Qt.LeftButton, modifiers || Qt.NoModifier)
        }

        function cells(table) {
            return table.selectionModel.selectedIndexes.map(index => index.row + "," + index.column).sort()
        }

        function currentOf(table) {
            const current = table.selectionModel.currentIndex
            return current.valid ? [current.row, current.column] : null
        }

        function test_plainClickSelectsTheCell() {
            const table = makeTable(4)
            cellSpy.target = table
            cellSpy.clear()
            clickCell(table, 1, 1)
            clickCell(table, 3, 2)
            compare(cells(table), ["3,2"])
            compare(currentOf(table), [3, 2])
            compare(cellSpy.count, 2)
            compare(cellSpy.signalArguments[1][0], 3)
            compare(cellSpy.signalArguments[1][1], 2)
            verify(cell(table, 3, 2).highlighted)
            verify(cell(table, 3, 2).current)
            verify(!cell(table, 1, 1).highlighted)
        }

        function test_selectionDisabledStillReportsClicks() {
            const table = makeTable(4, { selectionBehavior: TableView.SelectionDisabled })
            cellSpy.target = table
            cellSpy.clear()
            clickCell(table, 2, 1)
            compare(cells(table), [])
            compare(cellSpy.count, 1)
        }

        function test_doubleClick() {
            const table = makeTable(4)
            doubleSpy.target = table
            doubleSpy.clear()
            const item = cell(table, 4, 3)
            mouseDoubleClickSequence(item, item.width / 2, item.height / 2)
            compare(doubleSpy.count, 1)
            compare(doubleSpy.signalArguments[0][0], 4)
            compare(doubleSpy.signalArguments[0][1], 3)
        }

        function test_rowAndColumnBehaviours_data() {
            return [
                { tag: "rows", behavior: TableView.SelectRows, target: [4, 1],
                  expected: ["4,0", "4,1", "4,2", "4,3"], current: [4, 3] },
                { tag: "columns", behavior: TableView.SelectColumns, target: [4, 1],
                  expected: ["0,1", "1,1", "2,1", "3,1", "4,1", "5,1"], current: [5, 1] },
            ]
        }

        function test_rowAndColumnBehaviours(data) {
            const table = makeTable(4, { selectionBehavior: data.behavior })
            clickCell(table, 0, 0)
            clickCell(table, data.target[0], data.target[1])
            compare(cells(table), data.expected)
            compare(currentOf(table), data.current)
        }

        function test_rowBehaviourWithCtrlTogglesEachCell() {
            const table = makeTable(4, { selectionBehavior: TableView.SelectRows })
            table.selectionModel.select(table.model.index(4, 2), ItemSelectionModel.Select)
            clickCell(table, 4, 1, Qt.ControlModifier)
            compare(cells(table), ["4,0", "4,1", "4,3"])
        }

        function test_rowAndColumnWithoutSelectionModel_data() {
            return [
                { tag: "rows", behavior: TableView.SelectRows },
                { tag: "columns", behavior: TableView.SelectColumns },
            ]
        }

        function test_rowAndColumnWithoutSelectionModel(data) {
            const table = makeTable(4, { selectionBehavior: data.behavior, selectionModel: null })
            cellSpy.target = table
            cellSpy.clear()
            clickCell(table, 1, 1)
            compare(cellSpy.count, 1)
        }

        function test_displayWinsOverTextRole() {
            const table = makeTable(4)
            compare(text(cell(table, 1, 2)), "r1c2")
            // Row 2 has no display value in column 2: its edit role shows.
            compare(text(cell(table, 2, 2)), "e2c2")
            compare(cell(table, 1, 2).headerComponent, table.headerComponents[2])
        }

        function modelColumnOf(table, description) {
            for (let i = 0; i < table.headerComponents.length; ++i) {
                if (table.headerComponents[i] === description)
                    return i
            }
            return -1
        }

        // The cells of each model column sit under the header cell of its description.
        function verifyColumnsUnderTheirHeaders(table, expectedTitles) {
            const headers = headerView(table)
            for (let position = 0; position < expectedTitles.length; ++position) {
                const headerCell = headers.itemAtCell(Qt.point(position, 0))
                compare(headerCell.headerComponent.title, expectedTitles[position])
                const modelColumn = modelColumnOf(table, headerCell.headerComponent)
                for (let row = 0; row < 6; ++row) {
                    const item = cell(table, row, modelColumn)
                    compare(shownX(table, item), shownX(table, headerCell), "row " + row + " of " + expectedTitles[position])
                    compare(item.width, headerCell.width)
                    compare(item.headerComponent, headerCell.headerComponent)
                }
                if (modelColumn !== 2)
                    compare(text(cell(table, 0, modelColumn)), "r0c" + modelColumn)
            }
        }

        function test_dragKeepsEachColumnUnderItsHeader() {
            const widths = [{ width: 90, draggable: true }, { width: 120, draggable: true }, { width: 70, draggable: true }]
            const table = makeTable(3, {}, widths)
            const y = table.__rowHeight / 2
            mousePress(table, 45, y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(table, 45 + (90 + 120 + 35 - 45) * step / 10, y)
            mouseRelease(table, 90 + 120 + 35, y)
            tryVerify(() => headerView(table).itemAtCell(Qt.point(0, 0)).headerComponent.title === "C1")
            verifyColumnsUnderTheirHeaders(table, ["C1", "C2", "C0"])
            compare(table.contentWidth, 90 + 120 + 70)

            // Shift spans the columns between the two cells on screen.
            clickCell(table, 1, 1)
            clickCell(table, 2, 0, Qt.ShiftModifier)
            compare(cells(table), ["1,0", "1,1", "1,2", "2,0", "2,1", "2,2"])
        }

        function test_hiddenDescriptionHidesItsModelColumn() {
            const table = makeTable(4, {}, [{}, { visible: false }, {}, {}])
            compare(table.columnCount, 3)
            verifyColumnsUnderTheirHeaders(table, ["C0", "C2", "C3"])
            const hidden = cell(table, 0, 1)
            verify(!hidden || (hidden.width === 0 && hidden.headerComponent === null))
            compare(table.contentWidth, 300)
            // Nothing moved on screen, so dragging still selects.
            verify(!table.__columnsShifted)
        }

        function test_modelColumnsWithoutDescriptionTakeNoRoom() {
            const table = makeTable(2, { selectionBehavior: TableView.SelectRows })
            compare(table.contentWidth, 200)
            // Qt 6.4 does not load zero-width columns past the last one with room.
            const extra = cell(table, 0, 3)
            verify(!extra || extra.width === 0)
            clickCell(table, 3, 1)
            compare(cells(table), ["3,0", "3,1"])
        }

        function dragAcross(table, from, to) {
            const start = cell(table, from[0], from[1])
            const end = cell(table, to[0], to[1])
            const startPoint = start.mapToItem(table, start.width / 2, start.height / 2)
            const endPoint = end.mapToItem(table, end.width / 2, end.height / 2)
            mousePress(table, startPoint.x, startPoint.y)
            for (let step = 1; step <= 8; ++step)
                mouseMove(table, startPoint.x + (endPoint.x - startPoint.x) * step / 8, startPoint.y + (endPoint.y - startPoint.y) * step / 8)
            mouseRelease(table, endPoint.x, endPoint.y)
        }

        // The selection rectangle, within the behaviour and the mode.
        function test_dragSelects_data() {
            return [
                { tag: "cells", behavior: TableView.SelectCells, from: [1, 2], to: [3, 1],
                  expected: ["1,1", "1,2", "2,1", "2,2", "3,1", "3,2"] },
                { tag: "rows", behavior: TableView.SelectRows, from: [4, 0], to: [3, 1],
                  expected: ["3,0", "3,1", "3,2", "3,3", "4,0", "4,1", "4,2", "4,3"] },
                { tag: "single selection", behavior: TableView.SelectCells, single: true, from: [1, 2], to: [3, 1],
                  expected: [] },
            ]
        }

        function test_dragSelects(data) {
            const table = makeTable(4, { selectionBehavior: data.behavior })
            if (data.single)
                table.selectionMode = AbstractTable.SingleSelection
            dragAcross(table, data.from, data.to)
            compare(cells(table), data.expected)
        }

        // The model columns in screen order, and each model column's place in it.
        function screenColumns(table) {
            const headers = headerView(table)
            const columns = []
            for (let position = 0; position < table.columnCount; ++position)
                columns.push(modelColumnOf(table, headers.itemAtCell(Qt.point(position, 0)).headerComponent))
            return columns
        }

        // What a drag from one cell to another covers on screen: the rows between them, and the
        // columns shown between them, or whole rows or columns by the behaviour.
        function coveredCells(table, from, to, behavior) {
            const order = screenColumns(table)
            const firstPosition = Math.min(order.indexOf(from[1]), order.indexOf(to[1]))
            const lastPosition = Math.max(order.indexOf(from[1]), order.indexOf(to[1]))
            const rows = behavior === TableView.SelectColumns ? [0, table.rowCount - 1]
                       : [Math.min(from[0], to[0]), Math.max(from[0], to[0])]
            const columns = behavior === TableView.SelectRows ? order
                          : order.slice(firstPosition, lastPosition + 1)
            const expected = []
            for (let row = rows[0]; row <= rows[1]; ++row)
                columns.forEach(column => expected.push(row + "," + column))
            return expected.sort()
        }

        // Dragging a header cell moves a column; the rows' cells then move under their header
        // cells, and a drag across cells selects what it covers where they are shown.
        function test_dragSelectsWhatItCoversOnScreen_data() {
            return [
                { tag: "model order", move: null, behavior: TableView.SelectCells, from: [1, 2], to: [3, 1] },
                { tag: "first column moved to the end", move: [0, 3], behavior: TableView.SelectCells, from: [1, 1], to: [3, 3] },
                { tag: "moved, dragged leftwards across the moved column", move: [0, 3], behavior: TableView.SelectCells, from: [4, 3], to: [2, 2] },
                { tag: "last column moved to the front", move: [3, 0], behavior: TableView.SelectCells, from: [0, 0], to: [1, 3] },
                { tag: "moved, rows", move: [0, 3], behavior: TableView.SelectRows, from: [2, 1], to: [3, 0] },
                { tag: "moved, columns", move: [0, 3], behavior: TableView.SelectColumns, from: [2, 0], to: [2, 2] },
                { tag: "moved, single selection", move: [0, 3], behavior: TableView.SelectCells, single: true, from: [1, 1], to: [3, 3] },
            ]
        }

        function test_dragSelectsWhatItCoversOnScreen(data) {
            const draggable = { draggable: true }
            const table = makeTable(4, { selectionBehavior: data.behavior }, [draggable, draggable, draggable, draggable])
            if (data.single)
                table.selectionMode = AbstractTable.SingleSelection
            if (data.move) {
                const y = table.__rowHeight / 2
                const fromX = data.move[0] * 100 + 50
                const toX = data.move[1] * 100 + 50
                mousePress(table, fromX, y)
                for (let step = 1; step <= 10; ++step)
                    mouseMove(table, fromX + (toX - fromX) * step / 10, y)
                mouseRelease(table, toX, y)
                tryVerify(() => table.__columnsShifted)
                waitForRendering(table)
            }
            table.selectionModel.select(table.model.index(5, 0), ItemSelectionModel.Select)
            dragAcross(table, data.from, data.to)
            if (data.single) {
                // The click that a drag is not leaves the selection as it was.
                compare(cells(table), ["5,0"])
                return
            }
            compare(cells(table), coveredCells(table, data.from, data.to, data.behavior))
            compare(currentOf(table), data.to)
            // Each selected cell shows it, wherever it is drawn.
            for (let row = 0; row < 6; ++row) {
                for (let column = 0; column < 4; ++column)
                    compare(cell(table, row, column).selected, cells(table).indexOf(row + "," + column) >= 0, row + "," + column)
            }
        }

        function test_widthChangeLaysOutAgain() {
            const table = makeTable(2)
            table.headerComponents[0].width = 150
            tryCompare(cell(table, 0, 0), "width", 150)
            tryCompare(headerView(table).itemAtCell(Qt.point(0, 0)), "width", 150)
            compare(shownX(table, cell(table, 0, 1)), 150)
            compare(table.contentWidth, 250)
        }

        // A selected cell is drawn by the style; where the style fills it with the palette's
        // highlight colour (the Basic style fills it with the cell's light colour, here made
        // the highlight), its text takes the palette's highlighted text colour, else the colour
        // the style gives it.
        function test_selectedCellTextColour_data() {
            return [
                { tag: "style fills with the highlight", fillIsHighlight: true },
                { tag: "style fills otherwise", fillIsHighlight: false },
            ]
        }

        function test_selectedCellTextColour(data) {
            const table = makeTable(2)
            const selected = cell(table, 1, 1)
            if (data.fillIsHighlight)
                selected.palette.light = selected.palette.highlight
            clickCell(table, 1, 1)
            verify(selected.highlighted)
            const fill = selected.background.color
            compare(Qt.colorEqual(fill, selected.palette.highlight), data.fillIsHighlight)
            compare(selected.contentItem.item.color,
                    data.fillIsHighlight ? selected.palette.highlightedText : styleLabel.color)
            compare(cell(table, 1, 0).contentItem.item.color, styleLabel.color)
            clickCell(table, 2, 0)
            compare(selected.contentItem.item.color, styleLabel.color)
        }

        function test_currentCellHasBorder() {
            const table = makeTable(2)
            clickCell(table, 1, 0)
            const item = cell(table, 1, 0)
            let border = null
            for (let i = 0; i < item.children.length; ++i) {
                if (item.children[i] !== item.background && item.children[i] instanceof Rectangle)
                    border = item.children[i]
            }
            verify(border.visible)
            compare(border.border.color, Tavinoro.Theme.highlightColor)
            clickCell(table, 1, 1)
            verify(!border.visible)
        }
    }
}
