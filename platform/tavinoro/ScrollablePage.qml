import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// A page whose content scrolls vertically. The page's one child item is its content: it is
// made as wide as the page's content area and scrolls when it is higher.
Tavinoro.Page {
    id: root

    readonly property alias flickable: flickable
    property int verticalScrollBarPolicy: QQC2.ScrollBar.AsNeeded

    // The first child item is the content; other objects (timers, dialogs) may sit beside it.
    readonly property Item __mainItem: flickable.contentItem.children.length > 0 ? flickable.contentItem.children[0] : null

    default property alias __content: flickable.flickableData

    contentItem: __flickable

    // Not made in contentItem itself: that is created late, after users' content arrives.
    property Flickable __flickable: Flickable {
        id: flickable

        clip: true
        contentWidth: width
        contentHeight: root.__mainItem ? root.__mainItem.implicitHeight : 0
        boundsBehavior: Flickable.StopAtBounds
        QQC2.ScrollBar.vertical: QQC2.ScrollBar {
            policy: root.verticalScrollBarPolicy
        }
    }

    Binding {
        target: root.__mainItem
        property: "width"
        value: flickable.width
        when: root.__mainItem !== null
    }
}
