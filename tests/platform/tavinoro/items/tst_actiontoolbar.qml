import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 800
    height: 400

    TestCase {
        id: testCase

        name: "ActionToolBar"
        when: windowShown

        Component {
            id: barComponent
            Tavinoro.ActionToolBar {
                actions: [
                    Tavinoro.Action { text: "First" },
                    Tavinoro.Action { text: "Hidden"; visible: false },
                    Tavinoro.Action { separator: true },
                    QQC2.Action { text: "Plain" },
                    Tavinoro.Action { text: "Fourth" },
                    Tavinoro.Action { text: "Fifth" }
                ]
            }
        }

        Component {
            id: hintedBarComponent
            Tavinoro.ActionToolBar {
                actions: [
                    Tavinoro.Action { text: "Icon"; icon.name: "document-open"; displayHint: Tavinoro.DisplayHint.IconOnly },
                    Tavinoro.Action { text: "Hidden away"; displayHint: Tavinoro.DisplayHint.AlwaysHide },
                    Tavinoro.Action { text: "Ordinary" },
                    Tavinoro.Action { text: "Kept"; displayHint: Tavinoro.DisplayHint.KeepVisible }
                ]
            }
        }

        Component {
            id: nestedBarComponent
            Tavinoro.ActionToolBar {
                actions: [
                    Tavinoro.Action {
                        text: "Parent"
                        Tavinoro.Action { text: "Child" }
                        Tavinoro.Action { separator: true }
                        Tavinoro.Action { text: "Invisible child"; visible: false }
                        Tavinoro.Action {
                            text: "Sub"
                            Tavinoro.Action { text: "Grandchild" }
                        }
                    }
                ]
            }
        }

        Component {
            id: customBarComponent
            Tavinoro.ActionToolBar {
                actions: [
                    Tavinoro.Action { text: "Button" },
                    Tavinoro.Action {
                        text: "Custom"
                        displayComponent: Rectangle {
                            objectName: "custom"
                            implicitWidth: 30
                            implicitHeight: 20
                        }
                    }
                ]
            }
        }

        Component {
            id: mirrorable
            Item {
                property bool mirrored: false
                width: 600
                height: 100
                LayoutMirroring.enabled: mirrored
                LayoutMirroring.childrenInherit: true
            }
        }

        function collectButtons(item, found) {
            for (let i = 0; i < item.children.length; ++i) {
                const child = item.children[i]
                if (child instanceof T.AbstractButton)
                    found.push(child)
                collectButtons(child, found)
            }
            return found
        }

        function polishPending(item) {
            if (isPolishScheduled(item))
                return true
            for (let i = 0; i < item.children.length; ++i) {
                if (polishPending(item.children[i]))
                    return true
            }
            return false
        }

        // The action buttons that show, from left to right, once the row is laid out.
        function shownButtons(bar) {
            tryVerify(() => !polishPending(bar))
            return collectButtons(bar, [])
                .filter(button => button.action !== null && button.visible)
                .sort((a, b) => a.mapToItem(bar, 0, 0).x - b.mapToItem(bar, 0, 0).x)
        }

        function overflowButton(bar) {
            return collectButtons(bar, []).find(button => button.action === null)
        }

        function texts(buttons) {
            return buttons.map(button => button.text)
        }

        function menuTexts(menu) {
            const result = []
            for (let i = 0; i < menu.count; ++i) {
                const item = menu.itemAt(i)
                result.push(item instanceof QQC2.MenuSeparator ? "-" : item.text)
            }
            return result
        }

        function test_hiddenActionsAreSkipped() {
            const bar = createTemporaryObject(barComponent, root)
            compare(texts(shownButtons(bar)), ["First", "Plain", "Fourth", "Fifth"])
            verify(!overflowButton(bar).visible)
            bar.actions[1].visible = true
            compare(texts(shownButtons(bar)), ["First", "Hidden", "Plain", "Fourth", "Fifth"])
        }

        function test_allFitAtTheImplicitWidth() {
            const bar = createTemporaryObject(barComponent, root)
            compare(bar.width, bar.implicitWidth)
            const buttons = shownButtons(bar)
            compare(buttons.length, 4)
            const last = buttons[buttons.length - 1]
            compare(last.mapToItem(bar, 0, 0).x + last.width, bar.implicitWidth)
        }

        function test_narrowBarOverflows_data() {
            return [
                { tag: "one pixel short", width: full => full - 1 },
                { tag: "half", width: full => Math.round(full / 2) },
                { tag: "nothing fits", width: () => 1 },
            ]
        }

        function test_narrowBarOverflows(data) {
            const bar = createTemporaryObject(barComponent, root)
            const all = texts(shownButtons(bar))
            const widths = shownButtons(bar).map(button => button.width)
            bar.width = data.width(bar.implicitWidth)

            const overflow = overflowButton(bar)
            verify(overflow.visible)
            const shown = texts(shownButtons(bar))
            // The bar keeps the leading actions, in order.
            compare(shown, all.slice(0, shown.length))
            verify(shown.length < all.length)
            // What it shows fits beside the overflow button, and one more button would not.
            const spacing = Tavinoro.Units.smallSpacing
            const used = widths.slice(0, shown.length).reduce((sum, width) => sum + width + spacing, 0) + overflow.width
            verify(used <= bar.width || shown.length === 0, used + " fits in " + bar.width)
            verify(used + widths[shown.length] + spacing > bar.width)

            // The rest is in the overflow menu.
            mouseClick(overflow)
            const menu = bar.__menu
            tryCompare(menu, "opened", true)
            compare(menuTexts(menu), all.slice(shown.length))
            menu.close()
            tryCompare(menu, "visible", false)
        }

        function test_widerBarTakesActionsBack() {
            const bar = createTemporaryObject(barComponent, root)
            const full = bar.implicitWidth
            bar.width = 1
            compare(shownButtons(bar).length, 0)
            bar.width = full
            compare(shownButtons(bar).length, 4)
            verify(!overflowButton(bar).visible)
        }

        function test_hintsPlaceActions() {
            const bar = createTemporaryObject(hintedBarComponent, root)
            // Always hidden even with room to spare.
            bar.width = bar.implicitWidth * 2
            compare(texts(shownButtons(bar)), ["Icon", "Ordinary", "Kept"])
            verify(overflowButton(bar).visible)
            // Kept visible when nothing else fits.
            bar.width = 1
            compare(texts(shownButtons(bar)), ["Kept"])
        }

        function test_iconOnlyHint() {
            const bar = createTemporaryObject(hintedBarComponent, root)
            const buttons = shownButtons(bar)
            compare(buttons[0].display, QQC2.AbstractButton.IconOnly)
            compare(buttons[1].display, QQC2.AbstractButton.TextBesideIcon)
            bar.display = QQC2.AbstractButton.TextOnly
            compare(buttons[0].display, QQC2.AbstractButton.IconOnly)
            compare(buttons[1].display, QQC2.AbstractButton.TextOnly)
        }

        function test_flatChoosesToolButtons_data() {
            return [
                { tag: "flat", flat: true, toolButtons: true },
                { tag: "framed", flat: false, toolButtons: false },
            ]
        }

        function test_flatChoosesToolButtons(data) {
            const bar = createTemporaryObject(barComponent, root, { flat: data.flat })
            const buttons = shownButtons(bar)
            compare(buttons.length, 4)
            for (const button of buttons)
                compare(button instanceof T.ToolButton, data.toolButtons)
        }

        function test_buttonTriggersItsAction() {
            const bar = createTemporaryObject(barComponent, root)
            const action = bar.actions[0]
            const spy = createTemporaryObject(spyComponent, root, { target: action, signalName: "triggered" })
            mouseClick(shownButtons(bar)[0])
            compare(spy.count, 1)
        }

        function test_displayComponentReplacesTheButton() {
            const bar = createTemporaryObject(customBarComponent, root)
            compare(texts(shownButtons(bar)), ["Button"])
            const custom = findChild(bar, "custom")
            verify(custom)
            verify(custom.visible)
            // Its width counts like a button's.
            compare(bar.implicitWidth, shownButtons(bar)[0].implicitWidth + Tavinoro.Units.smallSpacing + custom.implicitWidth)
        }

        function test_subActionsOpenAsMenu() {
            const bar = createTemporaryObject(nestedBarComponent, root)
            mouseClick(shownButtons(bar)[0])
            const menu = bar.__menu
            tryCompare(menu, "opened", true)
            compare(menuTexts(menu), ["Child", "-", "Sub"])
            const sub = menu.menuAt(2)
            verify(sub)
            compare(sub.title, "Sub")
            compare(menuTexts(sub), ["Grandchild"])
            compare(menu.menuAt(0), null)
            menu.close()
            tryCompare(menu, "visible", false)
        }

        function test_alignment_data() {
            const rows = []
            for (const mirrored of [false, true]) {
                for (const alignment of [Qt.AlignLeft, Qt.AlignHCenter, Qt.AlignRight]) {
                    const name = alignment === Qt.AlignLeft ? "left" : alignment === Qt.AlignRight ? "right" : "centre"
                    rows.push({ tag: name + (mirrored ? " mirrored" : ""), alignment: alignment, mirrored: mirrored })
                }
            }
            return rows
        }

        function test_alignment(data) {
            const container = createTemporaryObject(mirrorable, root, { mirrored: data.mirrored })
            const bar = createTemporaryObject(barComponent, container, { width: container.width, alignment: data.alignment })
            const buttons = shownButtons(bar)
            const left = buttons[0].mapToItem(bar, 0, 0).x
            const last = buttons[buttons.length - 1]
            const right = bar.width - (last.mapToItem(bar, 0, 0).x + last.width)
            // Mirroring swaps the sides; centred rows keep an even gap on both.
            if (data.alignment === Qt.AlignHCenter)
                verify(Math.abs(left - right) <= 1, left + " against " + right)
            else if ((data.alignment === Qt.AlignLeft) !== data.mirrored)
                compare(left, 0)
            else
                compare(right, 0)
            // Mirrored rows run from right to left.
            compare(texts(buttons)[0], data.mirrored ? "Fifth" : "First")
        }

        Component {
            id: spyComponent
            SignalSpy { }
        }
    }
}
