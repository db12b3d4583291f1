import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.yitemmodels
import org.ovo.velmora.treeview
import VelmoraTestSupport

Item {
    id: root

    width: 400
    height: 500

    // A (A1 (A1a, A1b)), B (B1), C: A1 is a last child with children, so the column below it
    // has no line while the columns of A and of A1a have one.
    Component {
        id: treeList

        ListView {
            width: 300
            height: 400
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
            delegate: T.ItemDelegate {
                id: row

                required property int index
                required property var model
                required property int yDescendantLevel
                required property var yDescendantHasSiblings
                required property bool yDescendantExpandable
                required property bool yDescendantExpanded
                readonly property alias decoration: decoration

                width: ListView.view.width
                height: 40
                padding: 6
                // The expander follows its row: no hover where the row has none.
                hoverEnabled: true
                text: model.display

                contentItem: RowLayout {
                    TreeViewDecoration {
                        id: decoration

                        Layout.fillHeight: true
                        parentDelegate: row
                        model: row.ListView.view.model
                        index: row.index
                        yDescendantLevel: row.yDescendantLevel
                        yDescendantHasSiblings: row.yDescendantHasSiblings
                        yDescendantExpandable: row.yDescendantExpandable
                        yDescendantExpanded: row.yDescendantExpanded
                    }
                    Item {
                        Layout.fillWidth: true
                    }
                }
            }
        }
    }

    TestCase {
        name: "TreeViewDecoration"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
        }

        function createList() {
            const list = createTemporaryObject(treeList, root)
            tryCompare(list, "count", 7)
            settle(list)
            return list
        }

        // Views apply model changes and layouts arrange their items on the next polish.
        function settle(list) {
            waitForRendering(list)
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

        function expanderOf(decoration) {
            return childrenOf(decoration).find(child => child instanceof T.Button)
        }

        function columnsOf(decoration) {
            return childrenOf(decoration).filter(child => !(child instanceof T.Button) && !(child instanceof Repeater))
        }

        // Centring anchors keep lines on whole pixels.
        function compareCentred(position, exact, what) {
            verify(Math.abs(position - exact) <= 0.5, what + ": " + position + " is not centred at " + exact)
        }

        // The expander's content in drawing order: upper line, icon, lower line, horizontal line.
        function partsOf(decoration) {
            const parts = expanderOf(decoration).contentItem.children
            return { upper: parts[0], icon: parts[1], lower: parts[2], horizontal: parts[3] }
        }

        function test_topLevelRowIsOneColumnWide() {
            const list = createList()
            const decoration = rowNamed(list, "A").decoration
            compare(columnsOf(decoration).length, 0)
            const expander = expanderOf(decoration)
            compare(expander.width, Tavinoro.Units.gridUnit)
            compare(decoration.implicitWidth, expander.width)
        }

        function test_ancestorColumns_data() {
            return [
                { tag: "A1a", name: "A1a", lines: [true, false], lower: true },
                { tag: "A1b", name: "A1b", lines: [true, false], lower: false },
                { tag: "B1", name: "B1", lines: [true], lower: false },
                { tag: "A1", name: "A1", lines: [true], lower: false },
            ]
        }

        function test_ancestorColumns(data) {
            const list = createList()
            const row = rowNamed(list, data.name)
            const decoration = row.decoration
            const columns = columnsOf(decoration)
            const expander = expanderOf(decoration)
            compare(columns.length, row.yDescendantLevel - 1)
            compare(columns.length, data.lines.length)
            for (let c = 0; c < columns.length; ++c) {
                compare(columns[c].width, expander.width)
                compare(columns[c].height, decoration.height)
                const line = columns[c].children[0]
                compare(line.visible, data.lines[c], "column " + c)
                compare(line.width, 1)
                compareCentred(line.x, (columns[c].width - 1) / 2, "column line")
                compare(line.height, columns[c].height)
                compare(line.opacity, 0.5)
                compare(line.color, decoration.Tavinoro.Theme.textColor)
            }
            compare(partsOf(decoration).lower.visible, data.lower)
            compare(decoration.implicitWidth,
                    row.yDescendantLevel * expander.width + (row.yDescendantLevel - 1) * decoration.spacing)
        }

        function test_leafThatIsLastChild() {
            const list = createList()
            const decoration = rowNamed(list, "A1b").decoration
            const expander = expanderOf(decoration)
            const parts = partsOf(decoration)
            verify(!expander.enabled)
            verify(!parts.icon.visible)
            verify(!parts.lower.visible)
            verify(parts.upper.visible)
            verify(parts.horizontal.visible)
            const content = expander.contentItem
            // Both lines meet in the middle.
            compare(parts.upper.y, 0)
            compare(parts.upper.height, content.height / 2)
            compare(parts.horizontal.x, content.width / 2)
            compare(parts.horizontal.x + parts.horizontal.width, content.width)
            compare(parts.horizontal.height, 1)
            compareCentred(parts.horizontal.y, (content.height - 1) / 2, "horizontal line")
        }

        function test_linesStopAtTheIcon() {
            const list = createList()
            const decoration = rowNamed(list, "A1").decoration
            const parts = partsOf(decoration)
            const content = expanderOf(decoration).contentItem
            const icon = parts.icon
            verify(icon.visible)
            verify(icon.isMask)
            compare(icon.width, Tavinoro.Units.iconSizes.small)
            compare(icon.height, icon.width)
            compareCentred(icon.x, (content.width - icon.width) / 2, "icon")
            compareCentred(icon.y, (content.height - icon.height) / 2, "icon")
            compareCentred(parts.upper.height, icon.y, "upper line's end")
            compareCentred(parts.lower.y, icon.y + icon.height, "lower line's start")
            compare(parts.lower.y + parts.lower.height, content.height)
            compareCentred(parts.horizontal.x, icon.x + icon.width, "horizontal line's start")
            compare(parts.horizontal.x + parts.horizontal.width, content.width)
        }

        function test_iconName_data() {
            const rtl = Qt.application.layoutDirection === Qt.RightToLeft
            return [
                { tag: "expanded", name: "A", collapse: false, icon: "go-down-symbolic" },
                { tag: "collapsed", name: "A", collapse: true, icon: rtl ? "go-previous-symbolic" : "go-next-symbolic" },
            ]
        }

        function test_iconName(data) {
            const list = createList()
            if (data.collapse) {
                list.model.toggleChildren(0)
                tryCompare(list, "count", 4)
                settle(list)
            }
            compare(partsOf(rowNamed(list, data.name).decoration).icon.source, data.icon)
        }

        function test_hoverColour_data() {
            return [
                { tag: "themeHighlight", highlight: undefined },
                { tag: "ownHighlight", highlight: "#2e8b57" },
            ]
        }

        function test_hoverColour(data) {
            Tavinoro.Units.shortDuration = 300
            const list = createList()
            const decoration = rowNamed(list, "A").decoration
            if (data.highlight !== undefined)
                decoration.decorationHighlightColor = data.highlight
            const expander = expanderOf(decoration)
            const icon = partsOf(decoration).icon
            const theme = icon.Tavinoro.Theme
            compare(icon.color, theme.textColor)
            mouseMove(expander, expander.width / 2, expander.height / 2)
            verify(expander.hovered)
            // Animated: not there at once, there after the short duration.
            verify(!Qt.colorEqual(icon.color, data.highlight !== undefined ? data.highlight : theme.highlightColor))
            tryCompare(icon, "color", data.highlight !== undefined ? Qt.color(data.highlight) : theme.highlightColor)
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(icon, "color", theme.textColor)
        }

        function test_expanderTogglesItsRow() {
            const list = createList()
            // B is not the first row: the expander toggles its own delegate's row.
            const b = rowNamed(list, "B")
            compare(b.index, 4)
            verify(b.yDescendantExpanded)
            mouseClick(expanderOf(b.decoration))
            tryCompare(list, "count", 6)
            settle(list)
            compare(rowNamed(list, "B1"), null)
            verify(!rowNamed(list, "B").yDescendantExpanded)
            verify(rowNamed(list, "A").yDescendantExpanded)
            mouseClick(expanderOf(rowNamed(list, "B").decoration))
            tryCompare(list, "count", 7)
        }

        function test_collapsingHidesTheSubtree() {
            const list = createList()
            mouseClick(expanderOf(rowNamed(list, "A").decoration))
            tryCompare(list, "count", 4)
            settle(list)
            for (const name of ["A1", "A1a", "A1b"])
                compare(rowNamed(list, name), null, name)
        }

        function test_leafExpanderTakesNoClick() {
            const list = createList()
            const leaf = rowNamed(list, "A1a")
            const clicks = createTemporaryObject(spyComponent, root, { target: leaf })
            mouseClick(expanderOf(leaf.decoration))
            compare(list.count, 7)
            // The press goes through to the row instead.
            compare(clicks.count, 1)
        }

        function test_spansTheWholeRow() {
            const list = createList()
            const row = rowNamed(list, "A")
            const decoration = row.decoration
            compare(decoration.Layout.topMargin, -row.topPadding)
            compare(decoration.Layout.bottomMargin, -row.bottomPadding)
            compare(decoration.mapToItem(row, 0, 0).y, 0)
            compare(decoration.height, row.height)
            row.padding = 9
            compare(decoration.Layout.topMargin, -9)
            settle(list)
            compare(decoration.height, row.height)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "clicked"
        }
    }
}
