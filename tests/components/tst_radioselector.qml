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
        id: actionComponent
        Tavinoro.Action {}
    }

    Component {
        id: selectorComponent
        RadioSelector {
            x: 10
            y: 10
            width: 400
        }
    }

    Component {
        id: declaredSelection
        RadioSelector {
            width: 400
            selectedIndex: 1
            actions: [
                Tavinoro.Action { text: "One" },
                Tavinoro.Action { text: "Two" },
                Tavinoro.Action { text: "Three" }
            ]
        }
    }

    Component {
        id: declaredOutOfRange
        RadioSelector {
            width: 400
            selectedIndex: 5
            actions: [
                Tavinoro.Action { text: "One" },
                Tavinoro.Action { text: "Two" }
            ]
        }
    }

    Component {
        id: inLayout
        ColumnLayout {
            property alias selector: selector
            width: 600
            RadioSelector {
                id: selector
                consistentWidth: true
                actions: [
                    Tavinoro.Action { text: "S" },
                    Tavinoro.Action { text: "A much longer label" },
                    Tavinoro.Action { text: "Medium label"; icon.name: "edit-copy" }
                ]
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "triggered"
        }
    }

    TestCase {
        name: "RadioSelector"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
            mouseMove(root, 1, 1)
        }

        function actions(labels) {
            return labels.map(label => createTemporaryObject(actionComponent, root, { text: label }))
        }

        // Qt 6.4 drops a list given as an initial property.
        function make(labels, properties) {
            const selector = createTemporaryObject(selectorComponent, root, properties || {})
            selector.actions = actions(labels)
            settle(selector)
            return selector
        }

        // The selector looks at a new list of options once the event loop runs.
        function settle(selector) {
            wait(0)
            waitForItemPolished(selector.children[1])
        }

        function options(selector) {
            return Array.from(selector.children[1].children).filter(child => "modelData" in child)
        }

        function marker(selector) {
            return selector.children[0]
        }

        function checkedIndexes(selector) {
            const found = []
            options(selector).forEach((option, index) => { if (option.checked) found.push(index) })
            return found
        }

        function label(option) {
            return option.contentItem.children[2]
        }

        function test_firstOptionByDefault() {
            const selector = make(["One", "Two", "Three"])
            const all = options(selector)
            compare(all.length, 3)
            compare(selector.selectedIndex, 0)
            compare(checkedIndexes(selector), [0])
            tryCompare(label(all[0]).font, "bold", true)
            verify(!label(all[1]).font.bold)
            verify(marker(selector).visible)
            tryVerify(() => marker(selector).x === all[0].x && marker(selector).width === all[0].width)
            compare(marker(selector).height, selector.children[1].implicitHeight)
            compare(marker(selector).z, selector.children[1].z - 1)
            compare(selector.implicitHeight, selector.children[1].implicitHeight)
            for (const option of all) {
                verify(option.checkable)
                verify(option.height >= 2 * Tavinoro.Units.gridUnit)
            }
        }

        function test_settingTheIndexDoesNotTrigger() {
            const selector = make(["One", "Two", "Three"])
            const all = options(selector)
            const spies = Array.from(selector.actions).map(action => createTemporaryObject(spyComponent, root, { target: action }))
            selector.selectedIndex = 2
            compare(checkedIndexes(selector), [2])
            compare(spies[2].count, 0)
            // The labels' weight changes the options' widths while the marker slides.
            tryVerify(() => marker(selector).x === all[2].x && marker(selector).width === all[2].width,
                      Tavinoro.Units.longDuration * 4)

            mouseClick(all[1])
            compare(spies[1].count, 1)
            compare(selector.selectedIndex, 1)
            compare(checkedIndexes(selector), [1])
            // Clicking the checked option keeps it checked.
            mouseClick(all[1])
            compare(checkedIndexes(selector), [1])
            compare(selector.selectedIndex, 1)
        }

        function test_indexOutsideTheOptionsGoesBack_data() {
            return [
                { tag: "past the end", index: 3 },
                { tag: "far below", index: -4 },
            ]
        }

        function test_indexOutsideTheOptionsGoesBack(data) {
            const selector = make(["One", "Two", "Three"])
            selector.selectedIndex = 1
            selector.selectedIndex = data.index
            compare(selector.selectedIndex, 1)
            compare(checkedIndexes(selector), [1])
        }

        function test_minusOneChecksNothing() {
            const selector = make(["One", "Two", "Three"])
            selector.selectedIndex = -1
            compare(checkedIndexes(selector), [])
            verify(!marker(selector).visible)
            selector.selectedIndex = 2
            compare(checkedIndexes(selector), [2])
            verify(marker(selector).visible)
        }

        function test_declaredIndexChecksAtCreation() {
            const selector = createTemporaryObject(declaredSelection, root)
            compare(selector.selectedIndex, 1)
            compare(checkedIndexes(selector), [1])
        }

        function test_declaredIndexOutsideTheOptions() {
            const selector = createTemporaryObject(declaredOutOfRange, root)
            tryCompare(selector, "selectedIndex", 0)
            compare(checkedIndexes(selector), [0])
        }

        function test_noActions() {
            const selector = make([])
            compare(selector.selectedIndex, -1)
            compare(options(selector).length, 0)
            verify(!marker(selector).visible)
        }

        function test_replacingActions_data() {
            return [
                // clicked: the option clicked first (the default binding goes), or -1
                { tag: "default binding, shorter", clicked: -1, next: ["A", "B"], index: 0 },
                { tag: "default binding, empty", clicked: -1, next: [], index: -1 },
                { tag: "clicked, still in range", clicked: 1, next: ["A", "B"], index: 1 },
                { tag: "clicked, out of range", clicked: 2, next: ["A", "B"], index: 0 },
                { tag: "clicked, same length", clicked: 2, next: ["A", "B", "C"], index: 2 },
                { tag: "clicked, empty", clicked: 2, next: [], index: -1 },
            ]
        }

        function test_replacingActions(data) {
            const selector = make(["One", "Two", "Three"])
            if (data.clicked >= 0)
                mouseClick(options(selector)[data.clicked])
            selector.actions = actions(data.next)
            settle(selector)
            compare(selector.selectedIndex, data.index)
            compare(checkedIndexes(selector), data.index >= 0 ? [data.index] : [])
            compare(options(selector)[0] ? options(selector)[0].text : "", data.next.length > 0 ? "A" : "")
        }

        // Each option carries its action, so the application's actions show the selection.
        function test_actionsShowTheSelection() {
            const selector = make(["One", "Two", "Three"])
            const list = Array.from(selector.actions)
            const all = options(selector)
            all.forEach((option, index) => compare(option.action, list[index]))
            compare(list.map(action => action.checked), [true, false, false])
            mouseClick(all[1])
            compare(list.map(action => action.checked), [false, true, false])
            selector.selectedIndex = 2
            compare(list.map(action => action.checked), [false, false, true])
            selector.selectedIndex = -1
            compare(list.map(action => action.checked), [false, false, false])
        }

        function test_actionsSharedWithANewList_data() {
            return [
                // first: the options made first; next: the new list, as indexes into the first
                { tag: "the same list again", first: 3, clicked: 1, next: [0, 1, 2], index: 1 },
                { tag: "a longer list", first: 2, clicked: 1, next: [0, 1, 2], index: 1 },
                { tag: "reversed", first: 3, clicked: 2, next: [2, 1, 0], index: 2 },
                { tag: "shorter, selection out of range", first: 3, clicked: 2, next: [2, 0], index: 0 },
            ]
        }

        // A list assigned from JavaScript is rebuilt element by element while the old options
        // still live; the new options take the actions over without a fight.
        function test_actionsSharedWithANewList(data) {
            const list = actions(["One", "Two", "Three"])
            const selector = createTemporaryObject(selectorComponent, root)
            selector.actions = list.slice(0, data.first)
            settle(selector)
            mouseClick(options(selector)[data.clicked])
            selector.actions = data.next.map(index => list[index])
            settle(selector)
            compare(selector.selectedIndex, data.index)
            compare(checkedIndexes(selector), [data.index])
            options(selector).forEach((option, index) => compare(option.action, list[data.next[index]]))
            list.forEach((action, index) => compare(action.checked, data.next[data.index] === index, action.text))
        }

        // The application's actions keep the last selection when the selector goes.
        function test_destroyingKeepsTheActionsState() {
            const selector = make(["One", "Two"])
            const list = Array.from(selector.actions)
            mouseClick(options(selector)[1])
            selector.destroy()
            wait(0)
            compare(list.map(action => action.checked), [false, true])
        }

        function test_hiddenActionKeepsTheIndexes() {
            const selector = make(["One", "Two", "Three"])
            selector.actions[1].visible = false
            const all = options(selector)
            verify(!all[1].visible)
            selector.selectedIndex = 2
            compare(all[2].text, "Three")
            compare(checkedIndexes(selector), [2])
        }

        // Without a width from a layout or the application, the options set the width.
        function test_widthFromTheOptions_data() {
            return [
                { tag: "labels", labels: ["One", "Two", "Three"], consistentWidth: false },
                { tag: "labels of one width", labels: ["S", "A much longer label"], consistentWidth: true },
            ]
        }

        function test_widthFromTheOptions(data) {
            const selector = createTemporaryObject(selectorComponent, root, { consistentWidth: data.consistentWidth })
            selector.width = undefined
            selector.actions = actions(data.labels)
            settle(selector)
            const all = options(selector)
            compare(all.length, data.labels.length)
            const row = selector.children[1]
            compare(selector.width, row.implicitWidth)
            for (const option of all) {
                verify(option.width >= option.implicitWidth, option.text + " " + option.width)
                verify(option.x + option.width <= selector.width, option.text + " ends inside the selector")
            }
        }

        function test_consistentWidth() {
            const layout = createTemporaryObject(inLayout, root)
            const selector = layout.selector
            waitForItemPolished(layout)
            waitForItemPolished(selector.children[1])
            const all = options(selector)
            verify(all[0].implicitWidth < all[1].implicitWidth)
            compare(selector.width, layout.width)
            compare(all[0].width, all[1].width)
            compare(all[1].width, all[2].width)
            verify(all[0].width >= all[1].implicitWidth)

            selector.consistentWidth = false
            waitForItemPolished(selector.children[1])
            verify(all[0].width < all[1].width)
        }

        function test_optionLook() {
            const selector = make(["One", "Two"])
            const option = options(selector)[1]
            const wash = option.background
            compare(wash.color, option.Tavinoro.Theme.textColor)
            compare(wash.radius, Tavinoro.Units.cornerRadius)
            compare(wash.opacity, 0)
            option.hoverEnabled = true
            mouseMove(option, option.width / 2, option.height / 2)
            tryCompare(wash, "opacity", 0.1)
            Tavinoro.Settings.hasTransientTouchInput = true
            tryCompare(wash, "opacity", 0)

            const theme = marker(selector).Tavinoro.Theme
            compare(marker(selector).color, Tavinoro.ColorUtils.linearInterpolation(theme.hoverColor, theme.backgroundColor, 0.8))
            compare(marker(selector).border.color, Tavinoro.ColorUtils.linearInterpolation(theme.hoverColor, theme.backgroundColor, 0.5))
            compare(marker(selector).shadow.size, 7)
            compare(marker(selector).shadow.yOffset, 3)
        }
    }
}
