import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

Item {
    id: root

    width: 600
    height: 500

    Component {
        id: checkRow
        FormCheckDelegate {
            width: 400
            text: "Check"
        }
    }
    Component {
        id: radioRow
        FormRadioDelegate {
            width: 400
            text: "Radio"
        }
    }
    Component {
        id: switchRow
        FormSwitchDelegate {
            width: 400
            text: "Switch"
        }
    }

    Component {
        id: radioCards
        ColumnLayout {
            property alias first: first
            property alias second: second
            property alias other: other
            width: 400
            FormCard {
                FormRadioDelegate {
                    id: first
                    text: "First"
                    checked: true
                }
                FormRadioDelegate {
                    id: second
                    text: "Second"
                }
            }
            FormCard {
                FormRadioDelegate {
                    id: other
                    text: "Other"
                    checked: true
                }
            }
        }
    }

    Component {
        id: boundSwitch
        Item {
            property bool outside: false
            property alias row: row
            width: 400
            height: 100
            FormSwitchDelegate {
                id: row
                width: 400
                text: "Bound"
                checked: parent.outside
            }
        }
    }

    Component {
        id: selectorRow
        FormRadioSelectorDelegate {
            width: 400
            actions: [
                QQC2.Action { text: "One" },
                QQC2.Action { text: "Two" }
            ]
        }
    }

    TestCase {
        name: "FormToggleRows"
        when: windowShown

        function cleanup() {
            mouseRelease(root, 599, 499)
            mouseMove(root, 599, 499)
            Tavinoro.Settings.reset()
        }

        function indicatorOf(row) {
            return findChild(row, "indicator")
        }

        function line(row) {
            return row.contentItem.children[0]
        }

        function iconOf(row) {
            return line(row).children[2]
        }

        function textColumn(row) {
            return line(row).children[3]
        }

        function settle(row) {
            waitForItemPolished(row.contentItem)
            waitForItemPolished(line(row))
        }

        function clickIndicator(row) {
            const indicator = indicatorOf(row)
            mouseClick(indicator, indicator.width / 2, indicator.height / 2)
        }

        function clickText(row) {
            const column = textColumn(row)
            mouseClick(column, 2, column.height / 2)
        }

        function make(data) {
            const row = createTemporaryObject(data.component, root)
            settle(row)
            return row
        }

        function rows_data() {
            return [
                { tag: "check", component: checkRow },
                { tag: "radio", component: radioRow },
                { tag: "switch", component: switchRow },
            ]
        }

        function test_indicatorClickOrder_data() {
            return rows_data()
        }

        // The row's state changes first, then it reports the toggle once, then the click.
        function test_indicatorClickOrder(data) {
            const row = make(data)
            const log = []
            row.checkedChanged.connect(() => log.push("checked " + row.checked))
            row.toggled.connect(() => log.push("toggled"))
            row.clicked.connect(() => log.push("clicked"))
            clickIndicator(row)
            compare(log, ["checked true", "toggled", "clicked"])
            compare(indicatorOf(row).checked, true)
        }

        function test_indicatorFollowsRow_data() {
            return rows_data()
        }

        // The indicator shows the row's state and enabled flag, and never takes focus.
        function test_indicatorFollowsRow(data) {
            const row = make(data)
            const indicator = indicatorOf(row)
            compare(indicator.focusPolicy, Qt.NoFocus)
            compare(indicator.leftPadding, 0)
            compare(indicator.spacing, 0)
            compare(indicator.contentItem, null)
            row.checked = true
            compare(indicator.checked, true)
            row.enabled = false
            compare(indicator.enabled, false)
            compare(textColumn(row).children[0].color, Tavinoro.Theme.disabledTextColor)
            row.enabled = true
            compare(textColumn(row).children[0].color, Tavinoro.Theme.textColor)
        }

        function test_rowClickToggles_data() {
            return rows_data()
        }

        function test_rowClickToggles(data) {
            const row = make(data)
            const toggled = signalSpy.createObject(row, { target: row, signalName: "toggled" })
            clickText(row)
            compare(row.checked, true)
            compare(indicatorOf(row).checked, true)
            compare(toggled.count, 1)
        }

        function test_radioExclusive_data() {
            return [
                { tag: "by indicator", byIndicator: true },
                { tag: "by row", byIndicator: false },
            ]
        }

        // The rows of one card form one choice; a card's rows leave another card's alone.
        function test_radioExclusive(data) {
            const cards = createTemporaryObject(radioCards, root)
            waitForItemPolished(cards)
            settle(cards.second)
            if (data.byIndicator)
                clickIndicator(cards.second)
            else
                clickText(cards.second)
            compare(cards.second.checked, true)
            compare(cards.first.checked, false)
            compare(indicatorOf(cards.first).checked, false)
            compare(cards.other.checked, true)

            // A checked radio stays checked when clicked again.
            if (data.byIndicator)
                clickIndicator(cards.second)
            else
                clickText(cards.second)
            compare(cards.second.checked, true)
            compare(indicatorOf(cards.second).checked, true)
        }

        // A click on the switch replaces the application's binding; a click elsewhere toggles
        // the row through its template.
        function test_switchClickDropsBinding() {
            const item = createTemporaryObject(boundSwitch, root)
            const row = item.row
            settle(row)
            item.outside = true
            compare(row.checked, true)
            clickIndicator(row)
            compare(row.checked, false)
            item.outside = false
            item.outside = true
            compare(row.checked, false)
            clickText(row)
            compare(row.checked, true)
            compare(indicatorOf(row).checked, true)
        }

        function test_tristateIndicatorLikeRow_data() {
            return [
                { tag: "plain", next: null, states: [Qt.PartiallyChecked, Qt.Checked, Qt.Unchecked] },
                { tag: "next state", next: "skip", states: [Qt.Checked, Qt.Unchecked, Qt.Checked] },
            ]
        }

        // A click on the box of a tristate row gives the states a click on the row gives.
        function test_tristateIndicatorLikeRow(data) {
            const byBox = make({ component: checkRow })
            const byRow = make({ component: checkRow })
            byRow.y = byBox.height
            for (const row of [byBox, byRow]) {
                row.tristate = true
                if (data.next)
                    row.nextCheckState = function() { return row.checkState === Qt.Checked ? Qt.Unchecked : Qt.Checked }
            }
            for (const expected of data.states) {
                clickIndicator(byBox)
                clickText(byRow)
                compare(byRow.checkState, expected)
                compare(byBox.checkState, expected)
                compare(indicatorOf(byBox).checkState, expected)
            }
        }

        function test_icon_data() {
            const large = Tavinoro.Units.largeSpacing
            const small = Tavinoro.Units.smallSpacing
            const source = "file:///nowhere/icon.png"
            let table = []
            for (const row of rows_data()) {
                const gap = row.tag === "radio" ? large + small : large
                table.push({ tag: row.tag + " name", component: row.component, name: "edit-copy", expected: "edit-copy", gap: gap })
                table.push({ tag: row.tag + " source", component: row.component, source: source, expected: source, gap: gap })
                table.push({ tag: row.tag + " both", component: row.component, name: "edit-copy", source: source, expected: "edit-copy", gap: gap })
                table.push({ tag: row.tag + " none", component: row.component, expected: "", gap: 0 })
            }
            return table
        }

        // The name goes before the source; the gap after the icon is the row's own.
        function test_icon(data) {
            const row = make(data)
            if (data.name)
                row.icon.name = data.name
            if (data.source)
                row.icon.source = data.source
            settle(row)
            const icon = iconOf(row)
            compare(icon.visible, data.expected !== "")
            compare(String(icon.source), data.expected)
            const start = line(row).children[1]
            const iconStart = start.width > 0 ? start.x + start.width + FormCardUnits.horizontalSpacing : 0
            const iconRoom = data.expected === "" ? 0 : icon.width + data.gap
            compare(textColumn(row).x, iconStart + iconRoom)
        }

        function test_slotsReserveRoom_data() {
            return rows_data()
        }

        // A leading item takes its room and gap even while hidden.
        function test_slotsReserveRoom(data) {
            const row = make(data)
            const leading = createTemporaryQmlObject("import QtQuick; Item { implicitWidth: 30; implicitHeight: 10; visible: false }", root)
            const before = textColumn(row).x
            row.leading = leading
            settle(row)
            compare(textColumn(row).x, before + 30 + row.leadingPadding)
        }

        // The line spans the row: the trailing item stands at its end edge.
        function test_trailingPlacement_data() {
            return rows_data()
        }

        function test_trailingPlacement(data) {
            const row = make(data)
            row.trailing = createTemporaryQmlObject("import QtQuick; Item { implicitWidth: 20; implicitHeight: 10 }", root)
            settle(row)
            const trailing = line(row).children[5]
            compare(trailing.x + trailing.width, row.availableWidth)
        }

        function test_longTextWraps_data() {
            return rows_data()
        }

        // A text longer than the row wraps onto a second line and stays within the row.
        function test_longTextWraps(data) {
            const row = make(data)
            row.text = "A long text that is longer than the card is wide, so that it wraps onto a second line and then is cut off at the end of that second line"
            const label = textColumn(row).children[0]
            tryVerify(() => label.lineCount === 2, 5000, "lines: " + label.lineCount)
            verify(label.truncated)
            verify(line(row).width <= row.availableWidth)
        }

        function test_descriptionPlacement_data() {
            return rows_data()
        }

        // Check and radio rows put the description under the indicator too; a switch row under
        // its text only, centring the switch against both.
        function test_descriptionPlacement(data) {
            const row = make(data)
            row.description = "A longer description of the setting"
            settle(row)
            waitForItemPolished(textColumn(row))
            const indicator = indicatorOf(row)
            const indicatorPos = indicator.mapToItem(row.contentItem, 0, 0)
            if (data.tag === "switch") {
                const column = textColumn(row)
                const description = column.children[1]
                verify(description.visible)
                compare(row.contentItem.children[1].visible, false)
                const columnPos = column.mapToItem(row.contentItem, 0, 0)
                fuzzyCompare(indicatorPos.y + indicator.height / 2, columnPos.y + column.height / 2, 0.5)
                verify(indicatorPos.x > columnPos.x + column.width - 1)
            } else {
                const description = row.descriptionItem
                verify(description.visible)
                compare(description.text, row.description)
                verify(description.x <= indicatorPos.x)
                verify(description.y >= indicatorPos.y + indicator.height)
            }
        }

        function test_switchAccessibility() {
            const row = make({ component: switchRow })
            row.description = "Details"
            compare(row.Accessible.role, Accessible.CheckBox)
            compare(row.Accessible.description, "Details")
            compare(indicatorOf(row).Accessible.ignored, true)
        }

        function test_radioSelector() {
            const row = createTemporaryObject(selectorRow, root)
            compare(row.background, null)
            compare(row.topPadding, Tavinoro.Units.largeSpacing)
            compare(row.bottomPadding, Tavinoro.Units.largeSpacing)
            compare(row.leftPadding, FormCardUnits.horizontalPadding)
            compare(row.selectedIndex, 0)
            compare(row.contentItem.width, row.availableWidth)
            row.selectedIndex = 1
            compare(row.contentItem.selectedIndex, 1)
            row.consistentWidth = true
            compare(row.contentItem.consistentWidth, true)
        }

        Component {
            id: signalSpy
            SignalSpy {}
        }
    }
}
