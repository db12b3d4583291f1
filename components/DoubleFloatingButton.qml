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
        ? Math.round(Math.max(Math.max(leadingButton.__effectiveIconSize.width, leadingButton.__effectiveIconSize.height),
                              Math.max(trailingButton.__effectiveIconSize.width, trailingButton.__effectiveIconSize.height))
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

    // Each half is a floating button in the Button colours, with a background of its own: the
    // raised half's border covers the seam, also while it fades back.
    FloatingButton {
        id: leadingButton

        anchors.left: parent.left
        width: root.height
        height: root.height
        LayoutMirroring.enabled: root.LayoutMirroring.enabled
        action: root.leadingAction
        enabled: root.leadingAction ? root.leadingAction.enabled : false
        display: T.AbstractButton.IconOnly
        padding: root.__padding
        topMargin: root.topMargin
        leftMargin: root.leftMargin
        rightMargin: root.rightMargin
        bottomMargin: root.bottomMargin
        // The controls' default, also under touch input.
        hoverEnabled: undefined
        z: down || visualFocus || (enabled && hovered) ? 2 : (leadingButtonBorderAnimation.running ? 1 : 0)

        QQC2.ToolTip.text: root.leadingAction ? root.leadingAction.tooltip : ""
        QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
        QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text !== ""

        // The stacking reads the border animation by its id.
        background: Tavinoro.ShadowedRectangle { // qmllint disable deferred-property-id
            corners.topLeftRadius: root.__radiusA()
            corners.bottomLeftRadius: root.__radiusA()
            corners.topRightRadius: root.__radiusB()
            corners.bottomRightRadius: root.__radiusB()
            color: leadingButton.__fillColor()
            border.width: 1
            border.color: leadingButton.__borderColor()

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

    FloatingButton {
        id: trailingButton

        anchors.right: parent.right
        width: root.height
        height: root.height
        LayoutMirroring.enabled: root.LayoutMirroring.enabled
        action: root.trailingAction
        enabled: root.trailingAction ? root.trailingAction.enabled : false
        display: T.AbstractButton.IconOnly
        padding: root.__padding
        topMargin: root.topMargin
        leftMargin: root.leftMargin
        rightMargin: root.rightMargin
        bottomMargin: root.bottomMargin
        // The controls' default, also under touch input.
        hoverEnabled: undefined
        z: down || visualFocus || (enabled && hovered) ? 2 : (trailingButtonBorderAnimation.running ? 1 : 0)

        QQC2.ToolTip.text: root.trailingAction ? root.trailingAction.tooltip : ""
        QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
        QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text !== ""

        // The stacking reads the border animation by its id.
        background: Tavinoro.ShadowedRectangle { // qmllint disable deferred-property-id
            corners.topLeftRadius: root.__radiusB()
            corners.bottomLeftRadius: root.__radiusB()
            corners.topRightRadius: root.__radiusA()
            corners.bottomRightRadius: root.__radiusA()
            color: trailingButton.__fillColor()
            border.width: 1
            border.color: trailingButton.__borderColor()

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
