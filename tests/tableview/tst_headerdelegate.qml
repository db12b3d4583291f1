import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.tableview

// Header cells: the sort arrow, taps, the elided title and reordering by drag and drop.
Item {
    id: root

    width: 600
    height: 400

    ListModel {
        id: rows
        ListElement { c0: "a0"; c1: "a1"; c2: "a2"; c3: "a3" }
        ListElement { c0: "b0"; c1: "b1"; c2: "b2"; c3: "b3" }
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
            height: 200
            model: rows
        }
    }

    SignalSpy {
        id: clickSpy
        signalName: "columnClicked"
    }
    SignalSpy {
        id: doubleClickSpy
        signalName: "columnDoubleClicked"
    }

    TestCase {
        name: "HeaderDelegate"
        when: windowShown

        function makeTable(count, properties) {
            const headers = []
            for (let i = 0; i < count; ++i)
                headers.push(createTemporaryObject(header, root, Object.assign({ title: "C" + i, textRole: "c" + i, role: i },
                                                                               properties ? properties[i] : {})))
            const table = createTemporaryObject(tableComponent, root)
            table.headerComponents = headers
            waitForRendering(table)
            return table
        }

        function headerView(table) {
            return table.contentItem.children[1].headerItem
        }

        function cell(table, column) {
            return headerView(table).itemAtCell(Qt.point(column, 0))
        }

        function order(table) {
            const titles = []
            for (let i = 0; i < table.__columnModel.count; ++i)
                titles.push(table.__columnModel.get(i).headerComponent.title)
            return titles
        }

        function drag(table, from, to) {
            const y = table.__rowHeight / 2
            const startX = from * 100 + 50
            const endX = to * 100 + 50
            mousePress(table, startX, y)
            const steps = 10
            for (let step = 1; step <= steps; ++step)
                mouseMove(table, startX + (endX - startX) * step / steps, y)
            mouseRelease(table, endX, y)
        }

        function test_dropReorders_data() {
            return [
                { tag: "0 onto 2", from: 0, to: 2, expected: ["C1", "C2", "C0", "C3"] },
                { tag: "3 onto 1", from: 3, to: 1, expected: ["C0", "C3", "C1", "C2"] },
            ]
        }

        function test_dropReorders(data) {
            const table = makeTable(4, [{ draggable: true }, { draggable: true }, { draggable: true }, { draggable: true }])
            drag(table, data.from, data.to)
            compare(order(table), data.expected)
            // The header follows: each cell shows the description now at its position.
            tryVerify(() => cell(table, data.to) && cell(table, data.to).headerComponent.title === data.expected[data.to])
        }

        function test_dropRefused_data() {
            return [
                { tag: "source not draggable", draggable: [false, true, true] },
                { tag: "target not draggable", draggable: [true, true, false] },
            ]
        }

        function test_dropRefused(data) {
            const table = makeTable(3, data.draggable.map(value => ({ draggable: value })))
            const source = cell(table, 0)
            const x = source.x
            drag(table, 0, 2)
            compare(order(table), ["C0", "C1", "C2"])
            compare(source.x, x)
            verify(!source.Drag.active)
        }

        function test_draggedOverShowsTheHighlightBorder() {
            const table = makeTable(2, [{ draggable: true }, { draggable: true }])
            const target = cell(table, 1)
            const y = table.__rowHeight / 2
            mousePress(table, 50, y)
            for (let x = 60; x <= 150; x += 10)
                mouseMove(table, x, y)
            // The drag reaches drop areas once the event loop has run.
            tryVerify(() => target.__draggedOver)
            compare(target.background.border.color, Tavinoro.Theme.highlightColor)
            verify(cell(table, 0).Drag.active)
            compare(cell(table, 0).z, 2)
            mouseRelease(table, 150, y)
            tryVerify(() => !target.__draggedOver)
        }

        function test_doubleTapEmitsTwoClicksAndOneDoubleClick() {
            const table = makeTable(2)
            clickSpy.target = table
            doubleClickSpy.target = table
            clickSpy.clear()
            doubleClickSpy.clear()
            const order = []
            table.columnClicked.connect(() => order.push("clicked"))
            table.columnDoubleClicked.connect(() => order.push("double"))
            const target = cell(table, 1)
            // Touch: QtTest spaces mouse clicks so that they never make a double tap.
            for (let tap = 0; tap < 2; ++tap) {
                touchEvent(target).press(0, target, target.width / 2, target.height / 2).commit()
                touchEvent(target).release(0, target, target.width / 2, target.height / 2).commit()
            }
            compare(order, ["clicked", "clicked", "double"])
            compare(clickSpy.signalArguments[0][0], 1)
            compare(clickSpy.signalArguments[0][1], table.__columnModel.get(1).headerComponent)
        }

        function test_sortArrow() {
            const table = makeTable(3)
            verify(!cell(table, 0).sortEnabled)
            table.sortRole = 1
            verify(cell(table, 1).sortEnabled)
            verify(!cell(table, 0).sortEnabled)
            const arrow = findArrow(cell(table, 1))
            verify(arrow)
            compare(arrow.rotation, 0)
            compare(arrow.implicitWidth, Tavinoro.Units.iconSizes.small)
            table.sortOrder = Qt.DescendingOrder
            tryCompare(arrow, "rotation", 180)
            table.sortOrder = Qt.AscendingOrder
            tryCompare(arrow, "rotation", 0)
        }

        function findArrow(headerCell) {
            const layout = headerCell.contentItem
            const loader = layout.children[2]
            return loader.item
        }

        function titleOf(headerCell) {
            return headerCell.contentItem.children[1].item
        }

        // The sort arrow takes the place of the title's trailing padding: a sorted title is cut
        // only where its text and the arrow do not fit in the cell side by side, and the arrow
        // never covers it.
        function test_sortedTitleCutOnlyWhereTitleAndArrowDoNotFit_data() {
            return [
                { tag: "sorted, room for both", sorted: true, narrower: 0, truncated: false },
                { tag: "sorted, a pixel short", sorted: true, narrower: 1, truncated: true },
                { tag: "sorted, far too narrow", sorted: true, narrower: 40, truncated: true },
                { tag: "not sorted, a pixel short of room for both", sorted: false, narrower: 1, truncated: false },
            ]
        }

        function test_sortedTitleCutOnlyWhereTitleAndArrowDoNotFit(data) {
            const title = "Distance (AU)"
            const measure = makeTable(1, [{ title: title, width: 400 }])
            const wide = cell(measure, 0)
            const label = titleOf(wide)
            // The cell's padding, the title's text with its leading padding, and the arrow.
            const both = wide.leftPadding + wide.rightPadding + label.implicitWidth - label.rightPadding
                       + Tavinoro.Units.iconSizes.small

            const table = makeTable(1, [{ title: title, width: Math.ceil(both) - data.narrower }])
            if (data.sorted)
                table.sortRole = 0
            waitForRendering(table)
            const headerCell = cell(table, 0)
            const shown = titleOf(headerCell)
            compare(shown.truncated, data.truncated)
            if (data.sorted) {
                const arrow = headerCell.contentItem.children[2]
                verify(arrow.visible)
                compare(arrow.width, Tavinoro.Units.iconSizes.small)
                const textEnd = shown.mapToItem(headerCell, shown.width - shown.rightPadding, 0).x
                verify(arrow.mapToItem(headerCell, 0, 0).x >= textEnd - 0.5,
                       "the arrow starts where the title's text ends")
                verify(arrow.mapToItem(headerCell, arrow.width, 0).x <= headerCell.width - headerCell.rightPadding + 0.5)
            }
        }

        function test_longTitleIsElidedWithToolTip() {
            const table = makeTable(1, [{ title: "A title far too long for a column this narrow", width: 60 }])
            const label = cell(table, 0).contentItem.children[1].item
            verify(label.truncated)
            mouseMove(label, label.width / 2, label.height / 2)
            const toolTip = label.QQC2.ToolTip
            tryCompare(toolTip, "visible", true)
            compare(toolTip.toolTip.text, "A title far too long for a column this narrow")
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(toolTip, "visible", false)
        }
    }
}
