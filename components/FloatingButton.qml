import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// An icon-only button that floats over a page and carries its main action. Also each half of
// the double floating button, which gives it a background of its own in these colours.
T.RoundButton {
    id: control

    // Extra clickable area around the visible shape, per side.
    property real margins: 0
    property real topMargin: margins
    property real leftMargin: margins
    property real rightMargin: margins
    property real bottomMargin: margins

    // An action's icon, taken on as the button's own, lays out like one set directly.
    readonly property size __effectiveIconSize: Qt.size(icon.width > 0 ? icon.width : Tavinoro.Units.iconSizes.medium,
                                                        icon.height > 0 ? icon.height : Tavinoro.Units.iconSizes.medium)
    // A property of its own, so that paddings and insets depend on it without a loop.
    readonly property real __padding: {
        if (radius === Infinity) {
            // The icon's square then fits inside the circle.
            return Math.round(Math.max(__effectiveIconSize.width, __effectiveIconSize.height) * 0.41421356237309515)
        }
        return Tavinoro.Settings.hasTransientTouchInput ? Tavinoro.Units.largeSpacing * 2 : Tavinoro.Units.largeSpacing
    }
    // The visible shape's colours: pressed or focused by keyboard the strongest tint, hovered a
    // lighter one. Checked and disabled buttons look like buttons at rest. Functions rather than
    // properties, which every button would store.
    function __fillColor(): color {
        if (down || visualFocus)
            return Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.6)
        if (enabled && hovered)
            return Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.8)
        return Tavinoro.Theme.backgroundColor
    }
    function __borderColor(): color {
        if (down || visualFocus)
            return Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.4)
        if (enabled && hovered)
            return Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.6)
        return Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor, Tavinoro.Theme.textColor,
                                                       Tavinoro.Theme.frameContrast)
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    radius: Tavinoro.Units.largeSpacing
    padding: __padding
    topPadding: padding + topMargin
    leftPadding: padding + leftMargin
    rightPadding: padding + rightMargin
    bottomPadding: padding + bottomMargin
    topInset: topMargin
    leftInset: leftMargin
    rightInset: rightMargin
    bottomInset: bottomMargin
    spacing: 0
    hoverEnabled: !Tavinoro.Settings.hasTransientTouchInput

    Tavinoro.Theme.colorSet: Tavinoro.Theme.Button
    Tavinoro.Theme.inherit: false

    contentItem: Item {
        implicitWidth: control.__effectiveIconSize.width
        implicitHeight: control.__effectiveIconSize.height

        Tavinoro.Icon {
            anchors.fill: parent
            source: control.icon.name !== "" ? control.icon.name : control.icon.source
            color: control.icon.color
        }
    }

    background: Item {
        Tavinoro.ShadowedRectangle {
            anchors.centerIn: parent
            width: Math.min(parent.width, parent.height)
            height: width
            radius: control.radius
            color: control.__fillColor()
            border.width: 1
            border.color: control.__borderColor()
            shadow.size: 10
            shadow.xOffset: 0
            shadow.yOffset: 2
            shadow.color: Qt.rgba(0, 0, 0, 0.2)

            Behavior on color {
                ColorAnimation { duration: Tavinoro.Units.veryShortDuration }
            }
            Behavior on border.color {
                ColorAnimation { duration: Tavinoro.Units.veryShortDuration }
            }
        }
    }
}
