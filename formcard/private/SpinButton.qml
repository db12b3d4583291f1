import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// A step button of the mobile spin box row: a square at one end of the joined control, its
// outer corners rounded in either reading direction.
QQC2.Button {
    id: root

    required property bool isStart
    required property bool isEnd
    readonly property color borderColor: enabled && (visualFocus || hovered || down)
        ? Tavinoro.Theme.focusColor
        : Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor, Tavinoro.Theme.textColor, Tavinoro.Theme.frameContrast)

    visible: Tavinoro.Settings.isMobile
    padding: 0

    contentItem: Item {
        implicitWidth: Tavinoro.Units.iconSizes.small
        implicitHeight: Tavinoro.Units.iconSizes.small

        Tavinoro.Icon {
            anchors.centerIn: parent
            width: Tavinoro.Units.iconSizes.small
            height: Tavinoro.Units.iconSizes.small
            source: root.icon.name
            color: root.Tavinoro.Theme.textColor
        }
    }

    background: Tavinoro.ShadowedRectangle {
        readonly property bool __roundLeft: root.mirrored ? root.isEnd : root.isStart
        readonly property bool __roundRight: root.mirrored ? root.isStart : root.isEnd

        implicitHeight: Tavinoro.Units.gridUnit * 2
        implicitWidth: implicitHeight
        Tavinoro.Theme.colorSet: Tavinoro.Theme.Button
        Tavinoro.Theme.inherit: false
        color: root.down ? Tavinoro.Theme.alternateBackgroundColor : Tavinoro.Theme.backgroundColor
        border.width: 1
        border.color: root.borderColor
        corners.topLeftRadius: __roundLeft ? 4 : 0
        corners.bottomLeftRadius: __roundLeft ? 4 : 0
        corners.topRightRadius: __roundRight ? 4 : 0
        corners.bottomRightRadius: __roundRight ? 4 : 0
    }
}
