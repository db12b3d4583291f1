import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// Two complementary actions (zoom out, zoom in) as one floating, rounded bar.
Tavinoro.ShadowedRectangle {
    id: root

    property Tavinoro.Action leadingAction: null
    property Tavinoro.Action trailingAction: null
    // Extra clickable area around each button, per side, the inner sides included.
    property real margins: 0
    property real topMargin: margins
    property real leftMargin: margins
    property real rightMargin: margins
    property real bottomMargin: margins

    readonly property real __padding: radius === Infinity
        ? Math.round(Math.max(leadingButton.__effectiveIconSize.width, leadingButton.__effectiveIconSize.height,
                              trailingButton.__effectiveIconSize.width, trailingButton.__effectiveIconSize.height)
                     * 0.41421356237309515)
        : (Tavinoro.Settings.hasTransientTouchInput ? Tavinoro.Units.largeSpacing * 2 : Tavinoro.Units.largeSpacing)

    // Functions rather than bindings between corners: the corners share one change signal.
    function __radiusA(): real {
        return LayoutMirroring.enabled ? 0 : radius
    }
    function __radiusB(): real {
        return LayoutMirroring.enabled ? radius : 0
    }

    // The leading button alone decides; at this width the two squares share one pixel column.
    implicitHeight: Math.max(leadingButton.implicitBackgroundHeight + leadingButton.topInset + leadingButton.bottomInset,
                             leadingButton.implicitContentHeight + leadingButton.topPadding + leadingButton.bottomPadding)
    implicitWidth: implicitHeight * 2 - 1

    radius: Tavinoro.Units.largeSpacing
    color: Tavinoro.Theme.backgroundColor
    shadow.size: 10
    shadow.xOffset: 0
    shadow.yOffset: 2
    shadow.color: Qt.rgba(0, 0, 0, 0.2)

    T.RoundButton {
        id: leadingButton

        readonly property size __effectiveIconSize: root.__iconSize(action)

        anchors.left: parent.left
        width: root.height
        height: root.height
        LayoutMirroring.enabled: root.LayoutMirroring.enabled
        action: root.leadingAction
        enabled: action ? action.enabled : false
        display: T.AbstractButton.IconOnly
        padding: root.__padding
        topPadding: padding + root.topMargin
        leftPadding: padding + root.leftMargin
        rightPadding: padding + root.rightMargin
        bottomPadding: padding + root.bottomMargin
        topInset: root.topMargin
        leftInset: root.leftMargin
        rightInset: root.rightMargin
        bottomInset: root.bottomMargin
        z: down || visualFocus || (enabled && hovered) ? 2 : (leadingButtonBorderAnimation?.running ? 1 : 0)

        QQC2.ToolTip.text: root.leadingAction ? root.leadingAction.tooltip : ""
        QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
        QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text !== ""

        contentItem: Item {
            implicitWidth: leadingButton.__effectiveIconSize.width
            implicitHeight: leadingButton.__effectiveIconSize.height

            Tavinoro.Icon {
                anchors.fill: parent
                source: root.__iconSource(leadingButton.action)
                color: leadingButton.action ? leadingButton.action.icon.color : "transparent"
            }
        }

        // The stacking reads the border animation by its id.
        background: Tavinoro.ShadowedRectangle { // qmllint disable deferred-property-id
            Tavinoro.Theme.inherit: false
            Tavinoro.Theme.colorSet: Tavinoro.Theme.Button

            corners.topLeftRadius: root.__radiusA()
            corners.bottomLeftRadius: root.__radiusA()
            corners.topRightRadius: root.__radiusB()
            corners.bottomRightRadius: root.__radiusB()
            border.width: 1
            color: root.__fillColor(leadingButton, Tavinoro.Theme.backgroundColor, Tavinoro.Theme.hoverColor)
            border.color: root.__borderColor(leadingButton, Tavinoro.Theme.backgroundColor, Tavinoro.Theme.hoverColor,
                                             Tavinoro.Theme.textColor, Tavinoro.Theme.frameContrast)

            Behavior on color {
                ColorAnimation {
                    duration: Tavinoro.Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
            Behavior on border.color {
                ColorAnimation {
                    id: leadingButtonBorderAnimation
                    duration: Tavinoro.Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
    }

    T.RoundButton {
        id: trailingButton

        readonly property size __effectiveIconSize: root.__iconSize(action)

        anchors.right: parent.right
        width: root.height
        height: root.height
        LayoutMirroring.enabled: root.LayoutMirroring.enabled
        action: root.trailingAction
        enabled: action ? action.enabled : false
        display: T.AbstractButton.IconOnly
        padding: root.__padding
        topPadding: padding + root.topMargin
        leftPadding: padding + root.leftMargin
        rightPadding: padding + root.rightMargin
        bottomPadding: padding + root.bottomMargin
        topInset: root.topMargin
        leftInset: root.leftMargin
        rightInset: root.rightMargin
        bottomInset: root.bottomMargin
        z: down || visualFocus || (enabled && hovered) ? 2 : (trailingButtonBorderAnimation?.running ? 1 : 0)

        QQC2.ToolTip.text: root.trailingAction ? root.trailingAction.tooltip : ""
        QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
        QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text !== ""

        contentItem: Item {
            implicitWidth: trailingButton.__effectiveIconSize.width
            implicitHeight: trailingButton.__effectiveIconSize.height

            Tavinoro.Icon {
                anchors.fill: parent
                source: root.__iconSource(trailingButton.action)
                color: trailingButton.action ? trailingButton.action.icon.color : "transparent"
            }
        }

        // The stacking reads the border animation by its id.
        background: Tavinoro.ShadowedRectangle { // qmllint disable deferred-property-id
            Tavinoro.Theme.inherit: false
            Tavinoro.Theme.colorSet: Tavinoro.Theme.Button

            corners.topLeftRadius: root.__radiusB()
            corners.bottomLeftRadius: root.__radiusB()
            corners.topRightRadius: root.__radiusA()
            corners.bottomRightRadius: root.__radiusA()
            border.width: 1
            color: root.__fillColor(trailingButton, Tavinoro.Theme.backgroundColor, Tavinoro.Theme.hoverColor)
            border.color: root.__borderColor(trailingButton, Tavinoro.Theme.backgroundColor, Tavinoro.Theme.hoverColor,
                                             Tavinoro.Theme.textColor, Tavinoro.Theme.frameContrast)

            Behavior on color {
                ColorAnimation {
                    duration: Tavinoro.Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
            Behavior on border.color {
                ColorAnimation {
                    id: trailingButtonBorderAnimation
                    duration: Tavinoro.Units.longDuration
                    easing.type: Easing.OutCubic
                }
            }
        }
    }

    // An unset action lays out like an action with an unset icon and shows nothing.
    function __iconSize(action: T.Action): size {
        const medium = Tavinoro.Units.iconSizes.medium
        if (!action)
            return Qt.size(medium, medium)
        return Qt.size(action.icon.width > 0 ? action.icon.width : medium,
                       action.icon.height > 0 ? action.icon.height : medium)
    }
    function __iconSource(action: T.Action): var {
        if (!action)
            return ""
        return action.icon.name !== "" ? action.icon.name : action.icon.source
    }
    // The floating button's state colours.
    function __fillColor(button: T.AbstractButton, background: color, hover: color): color {
        if (button.down || button.visualFocus)
            return Tavinoro.ColorUtils.tintWithAlpha(hover, background, 0.6)
        if (button.enabled && button.hovered)
            return Tavinoro.ColorUtils.tintWithAlpha(hover, background, 0.8)
        return background
    }
    function __borderColor(button: T.AbstractButton, background: color, hover: color, text: color, frameContrast: real): color {
        if (button.down || button.visualFocus)
            return Tavinoro.ColorUtils.tintWithAlpha(hover, background, 0.4)
        if (button.enabled && button.hovered)
            return Tavinoro.ColorUtils.tintWithAlpha(hover, background, 0.6)
        return Tavinoro.ColorUtils.linearInterpolation(background, text, frameContrast)
    }
}
