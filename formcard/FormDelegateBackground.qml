import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// The background of a form row: clear at rest, tinted with the text colour while the row is
// hovered, focused by keyboard or pressed. In a card that stands centred with rounded
// corners, the first and the last visible row round their outer corners with it.
Tavinoro.ShadowedRectangle {
    id: root

    required property T.Control control

    readonly property bool _roundCorners: !!control && !!control.parent
                                          && control.parent["_roundCorners"] === true // qmllint disable type
    // Only looked at while corners are rounded: in the usual full-width card it costs nothing.
    readonly property var _visibleItems: _roundCorners
                                         ? Array.from(control.parent.children).filter(item => item.visible && item.height !== 0)
                                         : []
    readonly property bool _isFirst: _roundCorners && _visibleItems.length > 0 && _visibleItems[0] === control
    readonly property bool _isLast: _roundCorners && _visibleItems.length > 0
                                    && _visibleItems[_visibleItems.length - 1] === control

    // The row's colours: a theme of the background's own would cost every row once more.
    color: Qt.rgba(__textColor.r, __textColor.g, __textColor.b, __alpha)
    corners.topLeftRadius: _isFirst ? Tavinoro.Units.smallSpacing : 0
    corners.topRightRadius: _isFirst ? Tavinoro.Units.smallSpacing : 0
    corners.bottomLeftRadius: _isLast ? Tavinoro.Units.smallSpacing : 0
    corners.bottomRightRadius: _isLast ? Tavinoro.Units.smallSpacing : 0

    Behavior on color {
        ColorAnimation {
            duration: Tavinoro.Units.shortDuration
        }
    }

    readonly property color __textColor: control ? control.Tavinoro.Theme.textColor : "black"
    readonly property T.AbstractButton __button: control as T.AbstractButton
    readonly property bool __pressed: __button !== null && __button.pressed
    readonly property real __alpha: {
        if (!control || !control.enabled)
            return 0
        if (__pressed)
            return 0.2
        if (control.visualFocus)
            return 0.1
        if (control.hovered && !Tavinoro.Settings.tabletMode)
            return 0.07
        return 0
    }
}
