import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// A drawer at an edge of the window. Modal, it opens over the content and closes on a press
// outside or Escape; not modal, it stays put and the window's pages make room for it.
T.Drawer {
    id: root

    // Opens and closes the drawer, and follows the user opening or closing it.
    property bool drawerOpen: false

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    // In the window's overlay, across the whole of it along the drawer's edge.
    parent: T.Overlay.overlay
    width: edge === Qt.LeftEdge || edge === Qt.RightEdge ? implicitWidth : __parentWidth
    height: edge === Qt.LeftEdge || edge === Qt.RightEdge ? __parentHeight : implicitHeight
    visible: drawerOpen
    interactive: modal
    // Escape reaches a popup with the focus.
    focus: modal
    dim: modal
    closePolicy: modal ? T.Popup.CloseOnEscape | T.Popup.CloseOnReleaseOutside : T.Popup.NoAutoClose
    padding: Tavinoro.Units.smallSpacing
    z: Tavinoro.OverlayZStacking.z

    onAboutToShow: {
        if (!drawerOpen)
            drawerOpen = true
    }
    onAboutToHide: {
        if (drawerOpen)
            drawerOpen = false
    }

    enter: Transition {
        NumberAnimation {
            property: "position"
            to: 1
            duration: Tavinoro.Units.longDuration
            easing.type: Easing.OutCubic
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "position"
            to: 0
            duration: Tavinoro.Units.longDuration
            easing.type: Easing.OutCubic
        }
    }

    background: Rectangle {
        color: Tavinoro.Theme.backgroundColor

        Tavinoro.Separator {
            readonly property bool __atStart: root.edge === Qt.LeftEdge || root.edge === Qt.TopEdge
            readonly property bool __vertical: root.edge === Qt.LeftEdge || root.edge === Qt.RightEdge

            x: __vertical && __atStart ? parent.width - width : 0
            y: !__vertical && __atStart ? parent.height - height : 0
            width: __vertical ? 1 : parent.width
            height: __vertical ? parent.height : 1
        }
    }

    readonly property real __parentWidth: parent ? parent.width : 0
    readonly property real __parentHeight: parent ? parent.height : 0

    T.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.3)
    }
}
