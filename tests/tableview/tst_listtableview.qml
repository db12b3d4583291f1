import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.tableview

// ListTableView over a list model with the roles name, size and kind: cells side by side at
// their descriptions' widths, row highlight and clicks, and whole columns moving with the header.
Item {
    id: root

    width: 600
    height: 500

    ListModel {
        id: files
        ListElement { name: "alpha"; size: 10; kind: "text" }
        ListElement { name: "beta"; size: 20; kind: "image" }
        ListElement { name: "gamma"; size: 30; kind: "text" }
        ListElement { name: "delta"; size: 40; kind: "audio" }
        ListElement { name: "epsilon"; size: 50; kind: "video" }
    }

    Component {
        id: header
        HeaderComponent {
            width: 100
        }
    }

    Component {
        id: tableComponent
        ListTableView {
            width: 500
            height: 300
            model: files
        }
    }

    // A label as the style draws it, for the colour a cell's text keeps when not selected.
    QQC2.Label {
        id: styleLabel
        visible: false
    }

    SignalSpy {
        id: rowSpy
        signalName: "rowClicked"
    }
    SignalSpy {
        id: doubleSpy
        signalName: "rowDoubleClicked"
    }

    TestCase {
        name: "ListTableView"
        when: windowShown

        function makeTable(roles, headerProperties, properties) {
            const headers = roles.map((role, i) => createTemporaryObject(header, root, Object.assign(
                { title: role, textRole: role }, headerProperties ? headerProperties[i] : {})))
            const table = createTemporaryObject(tableComponent, root, properties || {})
            table.headerComponents = headers
            waitForRendering(table)
            return table
        }

        function listView(table) {
            const children = table.contentItem.children
            for (let i = 0; i < children.length; ++i) {
                if (children[i] instanceof ListView)
                    return children[i]
            }
            return null
        }

        function headerView(table) {
            return listView(table).headerItem
        }

        function row(table, index) {
            return listView(table).itemAtIndex(index)
        }

        function rowCells(table, index) {
            const repeaterRow = row(table, index).contentItem
            const cells = []
            for (let i = 0; i < repeaterRow.children.length; ++i) {
                if (repeaterRow.children[i] instanceof ListCellDelegate)
                    cells.push(repeaterRow.children[i])
            }
            return cells.sort((a, b) => a.x - b.x)
        }

        function texts(table, index) {
            return rowCells(table, index).map(cell => cell.contentItem.item.text)
        }

        function clickRow(table, index, modifiers) {
            const item = row(table, index)
            mouseClick(item, 10, item.height / 2, Qt.LeftButton, modifiers || Qt.NoModifier)
        }

        function test_cellsSideBySideAtTheirWidths() {
            const table = makeTable(["name", "size"], [{ width: 120 }, { width: 80 }])
            compare(texts(table, 1), ["beta", "20"])
            const cells = rowCells(table, 1)
            compare(cells[0].width, 120)
            compare(cells[1].width, 80)
            compare(cells[1].x, 120)
            compare(table.rowCount, files.count)
            compare(table.columnCount, 2)
            compare(table.contentHeight, table.__rowHeight * (files.count + 1))
        }

        function test_widthsFollowTheHeader() {
            const table = makeTable(["name", "size", "kind"], [{ width: 120 }, { width: 80 }, { width: 90 }])
            const headers = headerView(table)
            let sum = 0
            for (let column = 0; column < 3; ++column) {
                const description = table.__columnModel.get(column).headerComponent
                compare(headers.itemAtCell(Qt.point(column, 0)).width, description.width)
                sum += description.width
            }
            compare(table.contentWidth, sum)

            table.headerComponents[1].width = 150
            tryCompare(headers.itemAtCell(Qt.point(1, 0)), "width", 150)
            compare(rowCells(table, 0)[1].width, 150)
            compare(table.contentWidth, sum + 70)
        }

        // The write-back assigns only a laid-out number, so the application's binding stays.
        function test_boundWidthStaysBound() {
            const table = makeTable(["name", "size"], [{}, { width: 80 }])
            const description = table.headerComponents[0]
            description.width = Qt.binding(() => table.width / 4)
            wait(0)
            tryCompare(headerView(table).itemAtCell(Qt.point(0, 0)), "width", 125)
            table.width = 400
            compare(description.width, 100)
            tryCompare(headerView(table).itemAtCell(Qt.point(0, 0)), "width", 100)
            compare(rowCells(table, 0)[0].width, 100)
        }

        function test_missingRoleShowsNothing() {
            const table = makeTable(["name", "owner"])
            compare(texts(table, 0), ["alpha", ""])
        }

        function test_highlightFollowsColumnZero() {
            const table = makeTable(["name", "size"])
            table.selectionModel.select(files.index(3, 1), ItemSelectionModel.Select)
            verify(!row(table, 3).highlighted)
            table.selectionModel.select(files.index(3, 0), ItemSelectionModel.Select)
            verify(row(table, 3).highlighted)
            table.selectionModel.clear()
            verify(!row(table, 3).highlighted)
        }

        function test_clickSelectsTheRow() {
            const table = makeTable(["name", "size"])
            rowSpy.target = table
            rowSpy.clear()
            clickRow(table, 0)
            clickRow(table, 2)
            compare(rowSpy.count, 2)
            compare(rowSpy.signalArguments[1][0], 2)
            compare(table.selectionModel.selectedIndexes.map(index => index.row + "," + index.column), ["2,0"])
            verify(row(table, 2).highlighted)
            verify(!row(table, 0).highlighted)
            verify(row(table, 2).activeFocus)

            clickRow(table, 2, Qt.ControlModifier)
            compare(table.selectionModel.selectedIndexes.length, 0)
            verify(!row(table, 2).highlighted)
        }

        function test_doubleClick() {
            const table = makeTable(["name"])
            doubleSpy.target = table
            doubleSpy.clear()
            const item = row(table, 4)
            mouseDoubleClickSequence(item, 10, item.height / 2)
            compare(doubleSpy.count, 1)
            compare(doubleSpy.signalArguments[0][0], 4)
        }

        function test_dragMovesWholeColumns() {
            const table = makeTable(["name", "size", "kind"], [{ draggable: true }, { draggable: true }, { draggable: true }])
            const y = table.__rowHeight / 2
            mousePress(table, 50, y)
            for (let step = 1; step <= 10; ++step)
                mouseMove(table, 50 + 20 * step, y)
            mouseRelease(table, 250, y)
            tryVerify(() => headerView(table).itemAtCell(Qt.point(0, 0)).headerComponent.title === "size")
            const titles = []
            for (let column = 0; column < 3; ++column)
                titles.push(headerView(table).itemAtCell(Qt.point(column, 0)).headerComponent.title)
            compare(titles, ["size", "kind", "name"])
            // The cells follow their headers on the next layout pass.
            tryVerify(() => String(texts(table, 1)) === "20,image,beta", 5000, "cells follow their headers")
        }

        function test_rowBackground_data() {
            return [
                { tag: "even row", index: 2, alternating: true, highlighted: false, color: "transparent" },
                { tag: "odd row", index: 1, alternating: true, highlighted: false, color: "alternate" },
                { tag: "odd row without alternation", index: 1, alternating: false, highlighted: false, color: "transparent" },
                { tag: "highlighted odd row", index: 1, alternating: true, highlighted: true, color: "highlight" },
            ]
        }

        function test_rowBackground(data) {
            const table = makeTable(["name"], [], { alternatingRows: data.alternating })
            if (data.highlighted)
                table.selectionModel.select(files.index(data.index, 0), ItemSelectionModel.Select)
            const item = row(table, data.index)
            const theme = item.Tavinoro.Theme
            const expected = data.color === "alternate" ? theme.alternateBackgroundColor
                           : data.color === "highlight" ? theme.highlightColor : Qt.color("transparent")
            compare(item.background.color, expected)
        }

        // The row draws its selection and its press in the theme's highlight colour; the text
        // over it takes the theme's highlighted text colour, and the style's again after.
        function test_selectedRowTextColour_data() {
            return [
                { tag: "selected", select: true, press: false },
                { tag: "pressed", select: false, press: true },
            ]
        }

        function test_selectedRowTextColour(data) {
            const table = makeTable(["name", "size"])
            const item = row(table, 2)
            const labels = () => rowCells(table, 2).map(cell => cell.contentItem.item)
            const highlighted = item.Tavinoro.Theme.highlightedTextColor
            labels().forEach(label => compare(label.color, styleLabel.color))
            if (data.select)
                table.selectionModel.select(files.index(2, 0), ItemSelectionModel.Select)
            else
                mousePress(item, 10, item.height / 2)
            compare(item.background.color, item.Tavinoro.Theme.highlightColor)
            labels().forEach(label => compare(label.color, highlighted))
            // The other rows keep the style's colour.
            rowCells(table, 1).forEach(cell => compare(cell.contentItem.item.color, styleLabel.color))
            if (data.select)
                table.selectionModel.clear()
            else
                mouseRelease(item, 10, item.height / 2)
            if (data.press)
                table.selectionModel.clear()
            labels().forEach(label => compare(label.color, styleLabel.color))
        }

        function test_hoveredRowTint() {
            const table = makeTable(["name"])
            const item = row(table, 2)
            mouseMove(item, 10, item.height / 2)
            tryVerify(() => item.hovered)
            compare(item.background.color, Qt.alpha(item.Tavinoro.Theme.hoverColor, 0.3))
        }
    }
}
