import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

Item {
    id: root

    width: 400
    height: 300

    Component {
        id: actionComponent
        Tavinoro.Action {
            icon.name: "zoom-in"
        }
    }

    Component {
        id: controlComponent
        DoubleFloatingButton {
            x: 50
            y: 50
        }
    }

    Component {
        id: mirroredParent
        Item {
            property alias control: control
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            DoubleFloatingButton {
                id: control
            }
        }
    }

    TestCase {
        name: "DoubleFloatingButton"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
            mouseMove(root, 1, 1)
        }

        function action(properties) {
            return createTemporaryObject(actionComponent, root, properties || {})
        }

        function makeControl(properties) {
            const control = createTemporaryObject(controlComponent, root, properties || {})
            if (!control.leadingAction)
                control.leadingAction = action({ "icon.name": "zoom-out" })
            if (!control.trailingAction)
                control.trailingAction = action()
            return control
        }

        function leading(control) { return control.children[0] }
        function trailing(control) { return control.children[1] }

        function colorsOf(button) {
            const theme = button.background.Tavinoro.Theme
            return {
                rest: theme.backgroundColor,
                frame: Tavinoro.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast),
                tint: alpha => Tavinoro.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, alpha),
            }
        }

        function test_defaultGeometry() {
            const control = makeControl()
            const h = Tavinoro.Units.iconSizes.medium + 2 * Tavinoro.Units.largeSpacing
            compare(control.implicitHeight, h)
            compare(control.implicitWidth, 2 * h - 1)
            compare(control.width, 2 * h - 1)
            for (const button of [leading(control), trailing(control)]) {
                compare(button.width, h)
                compare(button.height, h)
                compare(button.y, 0)
            }
            compare(leading(control).x, 0)
            compare(trailing(control).x, control.width - h)
            // The inner borders share one pixel column.
            compare(leading(control).x + leading(control).width - trailing(control).x, 1)
            compare(control.shadow.size, 10)
            compare(control.shadow.yOffset, 2)
            compare(control.shadow.color, Qt.rgba(0, 0, 0, 0.2))
            compare(control.border.width, 0)
            compare(leading(control).background.shadow.size, 0)
            compare(control.children.length, 2)
        }

        function test_corners() {
            const control = makeControl()
            const r = Tavinoro.Units.largeSpacing
            const lead = leading(control).background.corners
            const trail = trailing(control).background.corners
            compare([lead.topLeftRadius, lead.bottomLeftRadius, lead.topRightRadius, lead.bottomRightRadius], [r, r, 0, 0])
            compare([trail.topLeftRadius, trail.bottomLeftRadius, trail.topRightRadius, trail.bottomRightRadius], [0, 0, r, r])
        }

        function test_margins() {
            const plain = makeControl()
            const control = makeControl({ margins: 6 })
            compare(control.implicitHeight, plain.implicitHeight + 12)
            const lead = leading(control)
            const trail = trailing(control)
            compare(lead.leftInset, 6)
            compare(lead.rightPadding, lead.padding + 6)
            // The two backgrounds stand left margin + right margin - 1 apart.
            const leadingEdge = lead.x + lead.width - lead.rightInset
            const trailingEdge = trail.x + trail.leftInset
            compare(trailingEdge - leadingEdge, 11)
            control.rightMargin = 2
            compare(lead.rightInset, 2)
            compare(trail.rightInset, 2)
            compare(lead.leftInset, 6)
        }

        function test_mirroring_data() {
            return [
                { tag: "own", inherited: false },
                { tag: "inherited", inherited: true },
            ]
        }

        function test_mirroring(data) {
            let control
            if (data.inherited) {
                control = createTemporaryObject(mirroredParent, root).control
                control.leadingAction = action()
                control.trailingAction = action()
            } else {
                control = makeControl({ "LayoutMirroring.enabled": true })
            }
            verify(control.LayoutMirroring.enabled)
            const h = control.height
            const r = control.radius
            compare(leading(control).x, control.width - h)
            compare(trailing(control).x, 0)
            const lead = leading(control).background.corners
            const trail = trailing(control).background.corners
            compare([lead.topLeftRadius, lead.bottomLeftRadius, lead.topRightRadius, lead.bottomRightRadius], [0, 0, r, r])
            compare([trail.topLeftRadius, trail.bottomLeftRadius, trail.topRightRadius, trail.bottomRightRadius], [r, r, 0, 0])
        }

        function test_padding_data() {
            const large = Tavinoro.Units.largeSpacing
            return [
                { tag: "finite", radius: undefined, sizes: [0, 0], touch: false, padding: large },
                { tag: "finite touch", radius: undefined, sizes: [0, 0], touch: true, padding: 2 * large },
                { tag: "round 32", radius: Infinity, sizes: [32, 32], touch: false, padding: 13 },
                { tag: "round 48", radius: Infinity, sizes: [48, 48], touch: false, padding: 20 },
                { tag: "round ignores touch", radius: Infinity, sizes: [32, 32], touch: true, padding: 13 },
                { tag: "larger trailing icon", radius: Infinity, sizes: [32, 48], touch: false, padding: 20 },
            ]
        }

        function test_padding(data) {
            Tavinoro.Settings.hasTransientTouchInput = data.touch
            const control = makeControl({
                leadingAction: action({ "icon.width": data.sizes[0], "icon.height": data.sizes[0] }),
                trailingAction: action({ "icon.width": data.sizes[1], "icon.height": data.sizes[1] }),
            })
            if (data.radius !== undefined)
                control.radius = data.radius
            compare(control.__padding, data.padding)
            compare(leading(control).padding, data.padding)
            compare(trailing(control).padding, data.padding)
        }

        function test_implicitHeightFollowsTheLeadingIcon() {
            const control = makeControl({
                leadingAction: action({ "icon.width": 16, "icon.height": 32 }),
                trailingAction: action({ "icon.width": 64, "icon.height": 64 }),
                margins: 3,
            })
            const lead = leading(control)
            compare(lead.__effectiveIconSize, Qt.size(16, 32))
            compare(lead.contentItem.implicitWidth, 16)
            compare(lead.contentItem.implicitHeight, 32)
            compare(control.implicitHeight, 32 + 2 * control.__padding + 6)
            control.trailingAction.icon.height = 80
            compare(control.implicitHeight, 32 + 2 * control.__padding + 6)
        }

        function test_iconSourceAndColour() {
            const control = makeControl({ leadingAction: action({ "icon.name": "", "icon.color": "#ff0000" }) })
            const icon = leading(control).contentItem.children[0]
            const url = Qt.resolvedUrl("../platform/tavinoro/graphics/redblue.png")
            control.leadingAction.icon.source = url
            compare(icon.source, url)
            compare(icon.color, Qt.color("#ff0000"))
            control.leadingAction.icon.name = "zoom-out"
            compare(icon.source, "zoom-out")
        }

        function test_hoverRaisesUntilTheBorderSettles() {
            const control = makeControl()
            const lead = leading(control)
            const colors = colorsOf(lead)
            compare(lead.z, 0)
            mouseMove(lead, lead.width / 2, lead.height / 2)
            verify(lead.hovered)
            compare(lead.z, 2)
            tryVerify(() => Qt.colorEqual(lead.background.color, colors.tint(0.8)))
            tryVerify(() => Qt.colorEqual(lead.background.border.color, colors.tint(0.6)))
            mouseMove(root, 1, 1)
            verify(!lead.hovered)
            compare(lead.z, 1)
            tryCompare(lead, "z", 0, Tavinoro.Units.longDuration * 4)
            verify(Qt.colorEqual(lead.background.border.color, colors.frame))
            tryVerify(() => Qt.colorEqual(lead.background.color, colors.rest))
        }

        function test_pressed() {
            const control = makeControl()
            const trail = trailing(control)
            const colors = colorsOf(trail)
            mousePress(trail)
            compare(trail.z, 2)
            tryVerify(() => Qt.colorEqual(trail.background.color, colors.tint(0.6)))
            tryVerify(() => Qt.colorEqual(trail.background.border.color, colors.tint(0.4)))
            mouseRelease(trail)
        }

        function test_clickTriggersTheAction() {
            const control = makeControl()
            const spy = createTemporaryObject(spyComponent, root, { target: control.trailingAction, signalName: "triggered" })
            mouseClick(trailing(control))
            compare(spy.count, 1)
        }

        function test_unusableAction_data() {
            return [
                { tag: "null", make: () => null },
                { tag: "disabled", make: () => action({ enabled: false }) },
            ]
        }

        function test_unusableAction(data) {
            const control = createTemporaryObject(controlComponent, root, { trailingAction: action() })
            control.leadingAction = data.make()
            const lead = leading(control)
            const colors = colorsOf(lead)
            verify(!lead.enabled)
            compare(lead.__effectiveIconSize, Qt.size(Tavinoro.Units.iconSizes.medium, Tavinoro.Units.iconSizes.medium))
            mouseMove(lead, lead.width / 2, lead.height / 2)
            compare(lead.z, 0)
            wait(Tavinoro.Units.longDuration)
            compare(lead.background.color, colors.rest)
            compare(lead.background.border.color, colors.frame)
            verify(!lead.QQC2.ToolTip.visible)
        }

        function test_toolTip() {
            Tavinoro.Units.toolTipDelay = 10
            const control = makeControl({ trailingAction: action({ tooltip: "Zoom in" }) })
            const lead = leading(control)
            const trail = trailing(control)
            compare(trail.QQC2.ToolTip.text, "Zoom in")
            compare(trail.QQC2.ToolTip.delay, 10)
            mouseMove(lead, lead.width / 2, lead.height / 2)
            verify(!lead.QQC2.ToolTip.visible)
            mouseMove(trail, trail.width / 2, trail.height / 2)
            tryVerify(() => trail.QQC2.ToolTip.visible)
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
