import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

// An avatar to click, named by its tooltip.
T.AbstractButton {
    id: control

    property alias name: avatar.name
    property alias source: avatar.source
    property alias initialsMode: avatar.initialsMode
    property alias imageMode: avatar.imageMode
    property alias cache: avatar.cache
    property alias asynchronous: avatar.asynchronous
    property alias sourceSize: avatar.sourceSize
    property alias color: avatar.color
    property alias initialsColor: avatar.initialsColor
    readonly property alias defaultInitialsColor: avatar.defaultInitialsColor
    readonly property alias clippedContent: avatar.clippedContent

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    text: name
    // Leaves the background a thin ring around the avatar.
    padding: 1
    hoverEnabled: true

    Tavinoro.Theme.colorSet: Tavinoro.Theme.Button
    Tavinoro.Theme.inherit: false

    QQC2.ToolTip.visible: hovered && text !== ""
    QQC2.ToolTip.text: text
    QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay

    HoverHandler {
        cursorShape: Qt.PointingHandCursor
    }

    // The aliases above reach the avatar by its id.
    contentItem: Avatar { // qmllint disable deferred-property-id
        id: avatar
    }

    background: Rectangle {
        radius: height
        color: control.Tavinoro.Theme.focusColor
        visible: control.visualFocus || control.down
    }
}
