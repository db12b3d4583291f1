import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// The visible shape of a floating button in the colours of the button's state, from the theme
// of where it stands: pressed or focused by keyboard the strongest tint, hovered a lighter one.
// Checked and disabled buttons look like buttons at rest.
Tavinoro.ShadowedRectangle {
    id: shape

    required property T.AbstractButton control
    // How the colours move from state to state.
    property int animationDuration: Tavinoro.Units.veryShortDuration
    property int animationEasing: Easing.Linear
    readonly property bool borderAnimationRunning: borderAnimation.running

    border.width: 1
    color: control.down || control.visualFocus
        ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.6)
        : control.enabled && control.hovered
            ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.8)
            : Tavinoro.Theme.backgroundColor
    border.color: control.down || control.visualFocus
        ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.4)
        : control.enabled && control.hovered
            ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.6)
            : Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor, Tavinoro.Theme.textColor,
                                                      Tavinoro.Theme.frameContrast)

    Behavior on color {
        ColorAnimation {
            duration: shape.animationDuration
            easing.type: shape.animationEasing
        }
    }
    Behavior on border.color {
        ColorAnimation {
            id: borderAnimation

            duration: shape.animationDuration
            easing.type: shape.animationEasing
        }
    }
}
