import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl

// An icon-only button that floats over a page and carries its main action.
Impl.FloatingButtonBase {
    id: control

    // A property of its own, so that paddings and insets depend on it without a loop.
    readonly property real __padding: {
        if (radius === Infinity) {
            // The icon's square then fits inside the circle.
            return Math.round(Math.max(__effectiveIconSize.width, __effectiveIconSize.height) * (Math.SQRT2 - 1))
        }
        return Tavinoro.Settings.hasTransientTouchInput ? Tavinoro.Units.largeSpacing * 2 : Tavinoro.Units.largeSpacing
    }

    radius: Tavinoro.Units.largeSpacing
    padding: __padding
    spacing: 0
    hoverEnabled: !Tavinoro.Settings.hasTransientTouchInput

    Tavinoro.Theme.colorSet: Tavinoro.Theme.Button
    Tavinoro.Theme.inherit: false

    background: Item {
        Impl.FloatingButtonShape {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            control: control
            radius: control.radius
            shadow.size: 10
            shadow.xOffset: 0
            shadow.yOffset: 2
            shadow.color: Qt.rgba(0, 0, 0, 0.2)
        }
    }
}
