import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.dorvastyle.private as StylePrivate
import org.ovo.yitemmodels
import org.ovo.velmora.treeview
import VelmoraTestSupport

// Run with the desktop style: the module registers the style's own decoration, which hands
// the branch drawing to StyleItem.
Item {
    id: root

    width: 400
    height: 500

    StylePrivate.StyleItem {
        id: metrics
    }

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
                        "B",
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
                }
            }
        }
    }

    TestCase {
        name: "DesktopTreeViewDecoration"
        when: windowShown

        function createList() {
            const list = createTemporaryObject(treeList, root)
            tryCompare(list, "count", 5)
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

        function expanderOf(decoration) {
            return childrenOf(decoration).find(child => child instanceof T.Button)
        }

        function columnsOf(decoration) {
            return childrenOf(decoration).filter(child => child instanceof StylePrivate.StyleItem)
        }

        function test_isTheDesktopVariant() {
            const decoration = rowNamed(createList(), "A").decoration
            verify(!("decorationHighlightColor" in decoration))
            verify(expanderOf(decoration).contentItem instanceof StylePrivate.StyleItem)
        }

        function test_expanderIsOneIndentationWide() {
            const decoration = rowNamed(createList(), "A").decoration
            const indentation = metrics.pixelMetric("treeviewindentation")
            verify(indentation > 0)
            compare(expanderOf(decoration).width, indentation)
            compare(decoration.implicitWidth, indentation)
        }

        function test_branch_data() {
            return [
                { tag: "A", name: "A", columns: [], expandable: true, sibling: true },
                { tag: "A1", name: "A1", columns: [true], expandable: true, sibling: false },
                { tag: "A1a", name: "A1a", columns: [true, false], expandable: false, sibling: true },
                { tag: "B", name: "B", columns: [], expandable: false, sibling: false },
            ]
        }

        function test_branch(data) {
            const list = createList()
            const decoration = rowNamed(list, data.name).decoration
            const expander = expanderOf(decoration)
            const columns = columnsOf(decoration)
            compare(columns.length, data.columns.length)
            for (let c = 0; c < columns.length; ++c) {
                compare(columns[c].elementType, "itembranchindicator")
                compare(columns[c].properties, { isItem: false, hasSibling: data.columns[c] })
                compare(columns[c].width, expander.width)
                compare(columns[c].height, decoration.height)
                verify(columns[c].visible)
            }
            const branch = expander.contentItem
            compare(branch.elementType, "itembranchindicator")
            compare(branch.control, expander)
            compare(branch.on, data.expandable)
            compare(branch.properties, { isItem: true, hasChildren: data.expandable, hasSibling: data.sibling })
            compare(expander.enabled, data.expandable)
        }

        function test_branchFollowsHoverAndExpansion() {
            const list = createList()
            const expander = expanderOf(rowNamed(list, "A1").decoration)
            const branch = expander.contentItem
            verify(!branch.hover)
            mouseMove(expander, expander.width / 2, expander.height / 2)
            verify(branch.hover)
            mouseClick(expander)
            tryCompare(list, "count", 3)
            waitForRendering(list)
            verify(!expanderOf(rowNamed(list, "A1").decoration).contentItem.on)
            verify(rowNamed(list, "A").yDescendantExpanded)
        }
    }
}
