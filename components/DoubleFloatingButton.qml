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

        // An unset action lays out like one with an unset icon, and shows nothing.
        readonly property size __effectiveIconSize: Qt.size(
            root.leadingAction && root.leadingAction.icon.width > 0 ? root.leadingAction.icon.width : Tavinoro.Units.iconSizes.medium,
            root.leadingAction && root.leadingAction.icon.height > 0 ? root.leadingAction.icon.height : Tavinoro.Units.iconSizes.medium)

        anchors.left: parent.left
        width: root.height
        height: root.height
        LayoutMirroring.enabled: root.LayoutMirroring.enabled
        action: root.leadingAction
        enabled: root.leadingAction ? root.leadingAction.enabled : false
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
        z: down || visualFocus || (enabled && hovered) ? 2 : (leadingButtonBorderAnimation.running ? 1 : 0)

        QQC2.ToolTip.text: root.leadingAction ? root.leadingAction.tooltip : ""
        QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
        QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text !== ""

        contentItem: Item {
            implicitWidth: leadingButton.__effectiveIconSize.width
            implicitHeight: leadingButton.__effectiveIconSize.height

            Tavinoro.Icon {
                anchors.fill: parent
                source: root.leadingAction ? (root.leadingAction.icon.name !== "" ? root.leadingAction.icon.name : root.leadingAction.icon.source) : ""
                color: root.leadingAction ? root.leadingAction.icon.color : "transparent"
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
            // The floating button's state colours.
            color: leadingButton.down || leadingButton.visualFocus
                ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.6)
                : leadingButton.enabled && leadingButton.hovered
                    ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.8)
                    : Tavinoro.Theme.backgroundColor
            border.color: leadingButton.down || leadingButton.visualFocus
                ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.4)
                : leadingButton.enabled && leadingButton.hovered
                    ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.6)
                    : Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor, Tavinoro.Theme.textColor,
                                                              Tavinoro.Theme.frameContrast)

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

        // An unset action lays out like one with an unset icon, and shows nothing.
        readonly property size __effectiveIconSize: Qt.size(
            root.trailingAction && root.trailingAction.icon.width > 0 ? root.trailingAction.icon.width : Tavinoro.Units.iconSizes.medium,
            root.trailingAction && root.trailingAction.icon.height > 0 ? root.trailingAction.icon.height : Tavinoro.Units.iconSizes.medium)

        anchors.right: parent.right
        width: root.height
        height: root.height
        LayoutMirroring.enabled: root.LayoutMirroring.enabled
        action: root.trailingAction
        enabled: root.trailingAction ? root.trailingAction.enabled : false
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
        z: down || visualFocus || (enabled && hovered) ? 2 : (trailingButtonBorderAnimation.running ? 1 : 0)

        QQC2.ToolTip.text: root.trailingAction ? root.trailingAction.tooltip : ""
        QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
        QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text !== ""

        contentItem: Item {
            implicitWidth: trailingButton.__effectiveIconSize.width
            implicitHeight: trailingButton.__effectiveIconSize.height

            Tavinoro.Icon {
                anchors.fill: parent
                source: root.trailingAction ? (root.trailingAction.icon.name !== "" ? root.trailingAction.icon.name : root.trailingAction.icon.source) : ""
                color: root.trailingAction ? root.trailingAction.icon.color : "transparent"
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
            // The floating button's state colours.
            color: trailingButton.down || trailingButton.visualFocus
                ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.6)
                : trailingButton.enabled && trailingButton.hovered
                    ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.8)
                    : Tavinoro.Theme.backgroundColor
            border.color: trailingButton.down || trailingButton.visualFocus
                ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.4)
                : trailingButton.enabled && trailingButton.hovered
                    ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.6)
                    : Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor, Tavinoro.Theme.textColor,
                                                              Tavinoro.Theme.frameContrast)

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
}
