import QtQuick
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.yitemmodels
import org.ovo.velmora.delegates
import VelmoraTestSupport

// Also run with -reverse: a right-to-left application, with and without LayoutMirroring.
Item {
    id: root

    width: 400
    height: 500

    Component {
        id: treeList

        ListView {
            // How the rows are mirrored: "none", "view" (inherited from the view) or "row" (set
            // on each row alone, not passed on to its children).
            property string mirroring: "none"

            width: 360
            height: 480
            LayoutMirroring.enabled: mirroring === "view"
            LayoutMirroring.childrenInherit: true
            model: YDescendantsProxyModel {
                expandsByDefault: true
                sourceModel: TreeModel {
                    rows: [
                        { text: "A", children: [{ text: "A1", children: ["A1a", "A1b"] }] },
                        { text: "B", children: ["B1"] },
                        "C",
                    ]
                }
            }
            delegate: mirroring === "row" ? mirroredRow : plainRow
        }
    }

    Component {
        id: plainRow
        RoundedTreeDelegate {
            required property var model
            text: model.display
        }
    }

    Component {
        id: mirroredRow
        RoundedTreeDelegate {
            required property var model
            text: model.display
            LayoutMirroring.enabled: true
        }
    }

    TestCase {
        name: "RoundedTreeDelegate"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
        }

        function createList(properties) {
            const list = createTemporaryObject(treeList, root, properties || {})
            tryCompare(list, "count", 7)
            waitForRendering(list)
            return list
        }

        function rowNamed(list, name) {
            for (let i = 0; i < list.count; ++i) {
                const row = list.itemAtIndex(i)
                if (row && row.text === name)
                    return row
            }
            return null
        }

        function childrenOf(item) {
            const items = []
            for (let i = 0; i < item.children.length; ++i)
                items.push(item.children[i])
            return items
        }

        function decorationOf(row) {
            return childrenOf(row).find(child => "parentDelegate" in child)
        }

        function expanderOf(decoration) {
            return childrenOf(decoration).find(child => child instanceof T.Button)
        }

        function test_decorationBelongsToTheRow() {
            const list = createList()
            const row = rowNamed(list, "A1")
            const decoration = decorationOf(row)
            compare(decoration.parent, row)
            compare(decoration.parentDelegate, row)
            compare(decoration.model, list.model)
            compare(decoration.index, row.index)
            compare(decoration.yDescendantLevel, 2)
            compare(decoration.yDescendantHasSiblings, row.yDescendantHasSiblings)
            verify(decoration.yDescendantExpandable)
            verify(decoration.yDescendantExpanded)
            compare(decoration.z, 2)
            compare(decoration.y, 0)
            compare(decoration.height, row.height)
        }

        function test_geometry_data() {
            const cases = []
            for (const mirroring of ["none", "view", "row"]) {
                for (const name of ["A", "A1a"])
                    cases.push({ tag: mirroring + "-" + name, mirroring: mirroring, name: name })
            }
            return cases
        }

        // Insets, paddings and the decoration follow one source, the row's mirroring, so the
        // decoration always sits in the room kept free, whatever the application's direction.
        function test_geometry(data) {
            const list = createList({ mirroring: data.mirroring })
            const row = rowNamed(list, data.name)
            const decoration = decorationOf(row)
            const S = Tavinoro.Units.smallSpacing
            const p = row.padding
            const W = decoration.width
            verify(W > 0)
            compare(row.mirrored, data.mirroring !== "none")

            if (row.mirrored) {
                compare(row.leftInset, 0)
                compare(row.leftPadding, S)
                compare(row.rightInset, W + 2 * p + S)
                compare(row.rightPadding, W + 2 * p + 2 * S)
                compare(decoration.x + W, row.width - p)
            } else {
                compare(row.leftInset, W + 2 * p)
                compare(row.leftPadding, W + 2 * p + S)
                compare(row.rightInset, S)
                compare(row.rightPadding, 2 * S)
                compare(decoration.x, p)
            }

            const background = row.background
            compare(background.x, row.leftInset)
            compare(background.width, row.width - row.leftInset - row.rightInset)
            compare(row.contentItem.x, row.leftPadding)
            compare(row.contentItem.x + row.contentItem.width, row.width - row.rightPadding)
            // The content starts one small spacing inside the background on both sides.
            compare(row.contentItem.x - background.x, S)
            compare(background.x + background.width - (row.contentItem.x + row.contentItem.width), S)

            // The decoration never reaches the background, and keeps the padding to it.
            if (row.mirrored)
                verify(decoration.x >= background.x + background.width + p)
            else
                verify(decoration.x + W <= background.x - p)

            // Its expander is the column nearest the content.
            const expander = expanderOf(decoration)
            for (const column of childrenOf(decoration)) {
                if (column === expander || column instanceof Repeater)
                    continue
                if (row.mirrored)
                    verify(column.x > expander.x)
                else
                    verify(column.x < expander.x)
            }
        }

        function test_deeperRowStartsOneColumnFurtherIn_data() {
            return [
                { tag: "notMirrored", mirroring: "none" },
                { tag: "mirrored", mirroring: "view" },
            ]
        }

        function test_deeperRowStartsOneColumnFurtherIn(data) {
            const list = createList({ mirroring: data.mirroring })
            const parentRow = rowNamed(list, "A")
            const childRow = rowNamed(list, "A1")
            const decoration = decorationOf(parentRow)
            const step = expanderOf(decoration).width + decoration.spacing
            compare(decorationOf(childRow).width - decoration.width, step)
            if (childRow.mirrored) {
                const edge = row => row.background.x + row.background.width
                compare(edge(parentRow) - edge(childRow), step)
                compare(childRow.contentItem.mapToItem(childRow, 0, 0).x + childRow.contentItem.width,
                        parentRow.contentItem.x + parentRow.contentItem.width - step)
            } else {
                compare(childRow.background.x - parentRow.background.x, step)
                compare(childRow.contentItem.x - parentRow.contentItem.x, step)
            }
        }

        function test_openEndsOfTheList() {
            const list = createList()
            const S = Tavinoro.Units.smallSpacing
            const half = Math.round(S / 2)
            const first = list.itemAtIndex(0)
            const middle = list.itemAtIndex(3)
            const last = list.itemAtIndex(list.count - 1)
            compare(first.topInset, S)
            compare(first.bottomInset, half)
            compare(middle.topInset, half)
            compare(middle.bottomInset, half)
            compare(last.topInset, half)
            compare(last.bottomInset, S)
        }

        function test_clicks() {
            const list = createList()
            const row = rowNamed(list, "B")
            const clicks = createTemporaryObject(spyComponent, root, { target: row })
            // Beside the decoration: an ordinary click.
            mouseClick(row, row.contentItem.x + row.contentItem.width / 2, row.height / 2)
            compare(clicks.count, 1)
            compare(list.count, 7)
            // On the expander: the row's children go, and the row is not clicked.
            const expander = expanderOf(decorationOf(row))
            mouseClick(expander)
            tryCompare(list, "count", 6)
            compare(clicks.count, 1)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "clicked"
        }
    }
}
