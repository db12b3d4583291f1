import QtQuick
import org.ovo.tavinoro as Tavinoro

// The framework's main window: its pages in a page row, drawers at its edges.
Tavinoro.AbstractApplicationWindow {
    id: root

    // A drawer that is not modal takes its width from the pages while it is open.
    property Tavinoro.OverlayDrawer globalDrawer: null
    property Tavinoro.OverlayDrawer contextDrawer: null
    property bool controlsVisible: true

    // Shown only while it holds a page, so that the window's own items stay reachable.
    readonly property Tavinoro.PageRow pageStack: Tavinoro.PageRow {
        parent: root.contentItem
        anchors.fill: parent
        // Mirrored anchors swap their sides; the drawers' edges do not.
        anchors.leftMargin: root.__drawersAt(root.__mirrored ? Qt.RightEdge : Qt.LeftEdge)
        anchors.rightMargin: root.__drawersAt(root.__mirrored ? Qt.LeftEdge : Qt.RightEdge)
        z: 1
        visible: depth > 0 || layers.depth > 1
        // Pages of a right-to-left application read from the right.
        LayoutMirroring.enabled: root.__mirrored
        LayoutMirroring.childrenInherit: true
    }

    width: 800
    height: 600
    title: Application.displayName
    color: Tavinoro.Theme.backgroundColor
    // On the window, so that its overlay mirrors too: menus, drawers and dialogs with the content.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    readonly property bool __mirrored: Application.layoutDirection === Qt.RightToLeft

    function __drawerSpace(drawer, edge) {
        return drawer && !drawer.modal && drawer.edge === edge ? Math.round(drawer.width * drawer.position) : 0
    }

    function __drawersAt(edge) {
        return __drawerSpace(globalDrawer, edge) + __drawerSpace(contextDrawer, edge)
    }
}
