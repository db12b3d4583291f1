import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// A modal dialog in the middle of the window's overlay, of its preferred size while the window
// has room for it and a grid unit of margin on each side otherwise.
QQC2.Dialog {
    id: root

    property real __preferredWidth: Tavinoro.Units.gridUnit * 30
    property real __preferredHeight: Tavinoro.Units.gridUnit * 30

    parent: T.Overlay.overlay
    x: Math.round((__parentWidth - width) / 2)
    y: Math.round((__parentHeight - height) / 2)
    z: Tavinoro.OverlayZStacking.z
    width: Math.min(__parentWidth - Tavinoro.Units.gridUnit * 2, __preferredWidth)
    height: Math.min(__parentHeight - Tavinoro.Units.gridUnit * 2, __preferredHeight)

    modal: true
    focus: true
    padding: 0

    readonly property real __parentWidth: parent ? parent.width : 0
    readonly property real __parentHeight: parent ? parent.height : 0
}
