import QtQuick
import QtQuick.Layouts
import org.ovo.yitemmodels
import org.ovo.velmora.delegates
import VelmoraTestSupport
import "common"

// A tree as a list: levels, expanded and collapsed branches, the lines to siblings, the
// current and the hovered row.
Scene {
    forms: ["tablet"]

    // The list makes its rows after the scene's bindings ran.
    function prepare() {
        tree.itemAtIndex(3).forceActiveFocus(Qt.TabFocusReason)
        hoverItem = tree.itemAtIndex(5)
    }

    ListView {
        id: tree

        Layout.preferredWidth: 360
        Layout.preferredHeight: contentHeight
        interactive: false
        currentIndex: 1
        model: YDescendantsProxyModel {
            expandsByDefault: true
            sourceModel: TreeModel {
                rows: [
                    { text: "Documents", children: [{ text: "Letters", children: ["To Ada", "To Brook"] }, "Notes"] },
                    { text: "Pictures", children: ["Holidays"] },
                    "Music",
                ]
            }
        }
        delegate: RoundedTreeDelegate {
            required property var model
            text: model.display
            icon.name: yDescendantExpandable ? "folder" : "text-plain"
        }
        // One branch collapsed, so that both expander states show.
        Component.onCompleted: model.collapseChildren(5)
    }
}
