import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// A short message at the bottom centre of the window; AbstractApplicationWindow creates one
// per window and opens and closes it.
QQC2.Popup {
    id: root

    property string text

    readonly property real __maximumWidth: (parent ? parent.width : 0) - Tavinoro.Units.gridUnit * 2

    x: Math.round(((parent ? parent.width : 0) - width) / 2)
    y: (parent ? parent.height : 0) - height - Tavinoro.Units.gridUnit
    width: Math.min(implicitWidth, Math.max(__maximumWidth, 0))
    padding: Tavinoro.Units.largeSpacing
    z: Tavinoro.OverlayZStacking.z

    modal: false
    focus: false
    closePolicy: QQC2.Popup.NoAutoClose

    Tavinoro.OverlayZStacking.layer: Tavinoro.OverlayZStacking.Notification
    Tavinoro.Theme.colorSet: Tavinoro.Theme.Complementary
    Tavinoro.Theme.inherit: false

    enter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: Tavinoro.Units.shortDuration }
    }
    exit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: Tavinoro.Units.shortDuration }
    }

    contentItem: QQC2.Label {
        text: root.text
        color: Tavinoro.Theme.textColor
        wrapMode: Text.Wrap
        horizontalAlignment: Text.AlignHCenter
    }

    background: Rectangle {
        radius: Tavinoro.Units.cornerRadius
        color: Tavinoro.Theme.backgroundColor
    }
}
