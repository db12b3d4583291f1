import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

Item {
    id: root

    width: 500
    height: 300

    Component {
        id: frameworkAction
        Tavinoro.Action {
            icon.name: "edit-copy"
        }
    }

    Component {
        id: plainAction
        QQC2.Action {
            icon.name: "edit-paste"
        }
    }

    Component {
        id: segmentedComponent
        SegmentedButton {
            x: 10
            y: 10
        }
    }

    TestCase {
        name: "SegmentedButton"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            mouseMove(root, 1, 1)
        }

        function actions(count, properties) {
            const list = []
            for (let i = 0; i < count; ++i)
                list.push(createTemporaryObject(frameworkAction, root, Object.assign({ text: "Action " + i }, properties || {})))
            return list
        }

        // Qt 6.4 drops a list given as an initial property.
        function make(list) {
            const control = createTemporaryObject(segmentedComponent, root)
            control.actions = list
            waitForItemPolished(control)
            return control
        }

        function buttons(control) {
            return Array.from(control.children).filter(child => "highlightBackground" in child)
        }

        function corners(rectangle) {
            const c = rectangle.corners
            return [c.topLeftRadius, c.bottomLeftRadius, c.topRightRadius, c.bottomRightRadius]
        }

        function strip(button) {
            return button.background.children[0]
        }

        function test_corners_data() {
            return [
                { tag: "one", count: 1 },
                { tag: "three", count: 3 },
            ]
        }

        function test_corners(data) {
            Tavinoro.Units.smallSpacing = 5
            const control = make(actions(data.count))
            const all = buttons(control)
            compare(all.length, data.count)
            compare(control.spacing, 3)
            const r = Tavinoro.Units.mediumSpacing
            for (let i = 0; i < all.length; ++i) {
                const left = i === 0 ? r : 0
                const right = i === data.count - 1 ? r : 0
                compare(corners(all[i].background), [left, left, right, right], "button " + i)
                compare(corners(strip(all[i])), [left, left, right, right], "strip " + i)
                compare(all[i].action, control.actions[i])
                compare(all[i].focus, i === 0)
                compare(all[i].padding, Tavinoro.Units.mediumSpacing)
                compare(all[i].icon.width, Tavinoro.Units.iconSizes.smallMedium)
                compare(all[i].height, control.height)
            }
            if (data.count > 1)
                compare(all[1].x - (all[0].x + all[0].width), 3)
        }

        function test_display_data() {
            return [
                { tag: "icon only", component: frameworkAction, hint: Tavinoro.DisplayHint.IconOnly,
                  display: QQC2.AbstractButton.IconOnly, iconFills: true },
                { tag: "framework action", component: frameworkAction, hint: Tavinoro.DisplayHint.NoPreference,
                  display: QQC2.AbstractButton.TextBesideIcon, iconFills: false },
                { tag: "plain action", component: plainAction, hint: undefined,
                  display: QQC2.AbstractButton.TextBesideIcon, iconFills: true },
            ]
        }

        function test_display(data) {
            const properties = { text: "A rather long label" }
            if (data.hint !== undefined)
                properties.displayHint = data.hint
            const action = createTemporaryObject(data.component, root, properties)
            const control = make([action])
            const button = buttons(control)[0]
            compare(button.display, data.display)
            const content = button.contentItem
            compare(content.iconItem.Layout.fillWidth, data.iconFills)
            compare(content.labelItem.visible, data.display !== QQC2.AbstractButton.IconOnly)
            compare(content.labelItem.horizontalAlignment, Text.AlignHCenter)
            compare(content.labelItem.elide, Text.ElideRight)
            compare(content.spacing, Tavinoro.Units.mediumSpacing)
            if (data.iconFills && data.display === QQC2.AbstractButton.IconOnly)
                compare(content.iconItem.width, content.width)
            verify(button.width >= button.height)
        }

        function test_states() {
            const list = actions(3)
            list[1].checkable = true
            list[1].checked = true
            list[2].enabled = false
            const control = make(list)
            const all = buttons(control)
            const theme = all[0].background.Tavinoro.Theme
            const frame = Tavinoro.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast)

            compare(all[0].background.color, theme.backgroundColor)
            compare(all[0].background.border.color, frame)
            compare(all[0].background.border.width, 1)
            // Checked: highlighted background and border.
            verify(all[1].highlightBackground && all[1].highlightBorder)
            tryVerify(() => Qt.colorEqual(all[1].background.color, theme.alternateBackgroundColor))
            tryVerify(() => Qt.colorEqual(all[1].background.border.color, theme.focusColor))
            // Disabled: no dark line under it.
            verify(strip(all[0]).visible)
            verify(!strip(all[2]).visible)
            compare(strip(all[0]).color, Qt.rgba(0, 0, 0, 0.1))
            compare(strip(all[0]).z, -1)
            compare(strip(all[0]).y, 1)

            // Pressed: highlighted, and the line goes.
            mousePress(all[0])
            verify(all[0].highlightBackground && all[0].highlightBorder)
            compare(strip(all[0]).opacity, 0)
            tryVerify(() => Qt.colorEqual(all[0].background.color, theme.alternateBackgroundColor))
            mouseRelease(all[0])
            compare(strip(all[0]).opacity, 1)
        }

        function test_clickTriggersTheAction() {
            const list = actions(2)
            const control = make(list)
            const spy = createTemporaryObject(spyComponent, root, { target: list[1], signalName: "triggered" })
            mouseClick(buttons(control)[1])
            compare(spy.count, 1)
        }

        function test_hoverHighlightsTheBorder() {
            const control = make(actions(2))
            const button = buttons(control)[0]
            button.hoverEnabled = true
            mouseMove(button, button.width / 2, button.height / 2)
            verify(button.highlightBorder)
            verify(!button.highlightBackground)
        }

        function test_replacingActionsRebuilds() {
            const control = make(actions(3))
            control.actions = actions(1)
            const all = buttons(control)
            compare(all.length, 1)
            const r = Tavinoro.Units.mediumSpacing
            compare(corners(all[0].background), [r, r, r, r])
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }
}
