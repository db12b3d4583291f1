import QtQuick
import org.ovo.tavinoro as Tavinoro

// One page of a page row, or of its layers, under the bar that shows its title and actions.
Item {
    id: root

    // The row or the layers that show the page; untyped, as their files use this one.
    required property var owner
    required property Item page
    required property bool owned
    // Where a page that was handed in goes back to.
    required property Item originalParent
    required property int index
    // A layer: the whole row's size, opaque, with a way back always.
    property bool layered: false
    // In a layer: fades in, then tells the layers.
    readonly property bool entering: enterAnimation.running

    // The row itself is untyped: its file uses this one.
    readonly property var __row: layered ? owner.row : owner
    readonly property bool __shown: layered || (index >= __row.__firstShown && index <= __row.__lastShown)
    readonly property real __logicalX: layered || !__row.wideMode ? 0 : (index - __row.__firstShown) * __row.columnWidth
    property bool __released: false

    // The page leaves: destroyed when the row made it, back to its parent and hidden otherwise.
    function release() {
        __released = true
        if (page) {
            page.anchors.fill = undefined
            if (owned) {
                page.destroy()
            } else {
                page.visible = false
                page.parent = originalParent
            }
        }
        destroy()
    }

    // The page is shown elsewhere next; only the column goes.
    function detach() {
        __released = true
        if (page)
            page.anchors.fill = undefined
        destroy()
    }

    function enter() {
        enterAnimation.restart()
    }

    visible: __shown
    x: LayoutMirroring.enabled && parent ? parent.width - __logicalX - width : __logicalX
    width: !parent ? 0 : layered || index === __row.__lastShown ? parent.width - __logicalX : __row.columnWidth
    height: parent ? parent.height : 0

    Rectangle {
        anchors.fill: parent
        visible: root.layered
        color: Tavinoro.Theme.backgroundColor
    }

    PageHeader {
        id: header

        anchors.left: parent.left
        anchors.right: parent.right
        page: root.page
        toolBar: root.__row.globalToolBar
        visible: root.layered || root.__row.globalToolBar.style !== Tavinoro.ApplicationHeaderStyle.None
        showBackButton: root.layered
                        || ((root.__row.globalToolBar.showNavigationButtons & Tavinoro.ApplicationHeaderStyle.ShowBackButton)
                            && root.index === root.__row.__firstShown && root.__row.depth > 1)
        onBackClicked: root.__row.goBack()
    }

    Item {
        id: area

        anchors.top: header.visible ? header.bottom : parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
    }

    NumberAnimation {
        id: enterAnimation

        target: root
        property: "opacity"
        from: 0
        to: 1
        duration: Tavinoro.Units.longDuration
        easing.type: Easing.OutCubic
        onFinished: root.owner.__entered()
    }

    // A page destroyed elsewhere takes its column with it.
    onPageChanged: {
        if (!page && !__released)
            owner.__forget(root)
    }

    // Shows the page here; called once the row counts the column, since a page that is given
    // its size may push more pages.
    function attach() {
        page.parent = area
        page.anchors.fill = area
        page.visible = true
    }
}
