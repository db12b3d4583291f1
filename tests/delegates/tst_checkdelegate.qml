import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates

// CheckDelegate and RadioDelegate differ only in their indicator: every case runs for both.
Item {
    id: root

    width: 500
    height: 500

    Component {
        id: checkRow
        CheckDelegate {
            text: "Row"
            icon.name: "document-open"
        }
    }

    Component {
        id: radioRow
        RadioDelegate {
            text: "Row"
            icon.name: "document-open"
        }
    }

    // Rows of an exclusive set, in one column.
    Component {
        id: groupedCheckRow
        CheckDelegate {
            property T.ButtonGroup group
            width: 300
            text: "Row"
            T.ButtonGroup.group: group
        }
    }

    Component {
        id: groupedRadioRow
        RadioDelegate {
            property T.ButtonGroup group
            width: 300
            text: "Row"
            T.ButtonGroup.group: group
        }
    }

    Component {
        id: styledCheckBox
        QQC2.CheckBox {
            leftPadding: 0
            rightPadding: 0
        }
    }

    Component {
        id: styledRadioButton
        QQC2.RadioButton {
            leftPadding: 0
            rightPadding: 0
        }
    }

    Component {
        id: action
        QQC2.Action {
            text: "Action"
        }
    }

    Component {
        id: buttonGroup
        T.ButtonGroup {}
    }

    Component {
        id: column
        Column {
            y: 100
        }
    }

    Component {
        id: checkList
        ListView {
            width: 300
            height: 300
            model: 3
            delegate: CheckDelegate {
                required property int index
                text: "Row " + index
            }
        }
    }

    Component {
        id: radioList
        ListView {
            width: 300
            height: 300
            model: 3
            delegate: RadioDelegate {
                required property int index
                text: "Row " + index
            }
        }
    }

    Component {
        id: checkListWithUnsetIndex
        ListView {
            width: 300
            height: 300
            model: 3
            delegate: CheckDelegate {
                property var index
                text: "Row"
            }
        }
    }

    Component {
        id: radioListWithUnsetIndex
        ListView {
            width: 300
            height: 300
            model: 3
            delegate: RadioDelegate {
                property var index
                text: "Row"
            }
        }
    }

    Component {
        id: checkGrid
        GridView {
            width: 300
            height: 300
            cellWidth: 97
            cellHeight: 61
            model: 4
            delegate: CheckDelegate {
                required property int index
                text: "Cell " + index
            }
        }
    }

    Component {
        id: radioGrid
        GridView {
            width: 300
            height: 300
            cellWidth: 97
            cellHeight: 61
            model: 4
            delegate: RadioDelegate {
                required property int index
                text: "Cell " + index
            }
        }
    }

    Component {
        id: subtitleCheck
        CheckDelegate {
            id: row
            text: "Title"
            icon.name: "document-open"
            contentItem: SubtitleContentItem {
                itemDelegate: row
                subtitle: "Subtitle"
            }
        }
    }

    TestCase {
        id: testCase
        name: "CheckAndRadioDelegate"
        when: windowShown

        readonly property var types: [
            { tag: "check", row: checkRow, grouped: groupedCheckRow, list: checkList, grid: checkGrid, styled: styledCheckBox,
              unsetIndexList: checkListWithUnsetIndex },
            { tag: "radio", row: radioRow, grouped: groupedRadioRow, list: radioList, grid: radioGrid, styled: styledRadioButton,
              unsetIndexList: radioListWithUnsetIndex },
        ]

        function cleanup() {
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
        }

        // Every case of `cases` once per row type.
        function forBothTypes(cases) {
            const rows = []
            for (const type of types) {
                for (const c of cases) {
                    const row = Object.assign({}, c, { type: type })
                    row.tag = type.tag + (c.tag ? "-" + c.tag : "")
                    rows.push(row)
                }
            }
            return rows
        }

        function tint(base, over, alpha) {
            return Tavinoro.ColorUtils.tintWithAlpha(base, over, alpha)
        }

        // The signals a row and its action emit, in order.
        function record(row) {
            const log = []
            // The press signal is shadowed by the property of its name: follow the property.
            row.pressedChanged.connect(() => log.push(row.pressed ? "pressed" : "unpressed"))
            row.released.connect(() => log.push("released"))
            row.toggled.connect(() => log.push("toggled"))
            row.clicked.connect(() => log.push("clicked"))
            row.checkedChanged.connect(() => log.push("checked=" + row.checked))
            if (row.action) {
                row.action.toggled.connect(() => log.push("action.toggled"))
                row.action.triggered.connect(() => log.push("action.triggered"))
            }
            return log
        }

        function clickRow(row) {
            mouseClick(row, row.contentItem.x + row.contentItem.width / 2, row.height / 2)
        }

        function test_indicator(data) {
            const row = createTemporaryObject(data.type.row, root)
            const indicator = row.indicator
            verify(!indicator.activeFocusOnTab)
            verify(row.checkable)
            row.checked = true
            verify(indicator.checked)
            row.checked = false
            verify(!indicator.checked)
            // As large as the style's own control standing in a row, with no text and no side
            // paddings: whether the style's or a light one, it takes the same room.
            const styled = createTemporaryObject(data.type.styled, root)
            compare(indicator.implicitWidth, styled.implicitWidth)
            compare(indicator.implicitHeight, styled.implicitHeight)
        }

        function test_indicator_data() {
            return forBothTypes([{}])
        }

        function test_indicatorClickIsARowClick_data() {
            return forBothTypes([
                { tag: "unchecked", checked: false },
                { tag: "checked", checked: true },
                { tag: "checkableAction", checked: false, action: { checkable: true } },
                { tag: "checkedAction", checked: true, action: { checkable: true, checked: true } },
                { tag: "plainAction", checked: false, action: { checkable: false } },
            ])
        }

        // Qt 6.4 has no click(): the indicator's click must give what a click on the row gives.
        function test_indicatorClickIsARowClick(data) {
            const rows = []
            for (let i = 0; i < 2; ++i) {
                const properties = { y: i * 60, checked: data.checked }
                if (data.action)
                    properties.action = createTemporaryObject(action, root, data.action)
                rows.push(createTemporaryObject(data.type.row, root, properties))
            }
            const [byRow, byIndicator] = rows
            const rowLog = record(byRow)
            const indicatorLog = record(byIndicator)

            clickRow(byRow)
            mouseClick(byIndicator.indicator)

            compare(byIndicator.checked, byRow.checked)
            compare(byIndicator.indicator.checked, byIndicator.checked)
            compare(byRow.indicator.checked, byRow.checked)
            if (data.action)
                compare(byIndicator.action.checked, byRow.action.checked)
            // The press was the indicator's, so the row reports no press of its own.
            compare(indicatorLog, rowLog.filter(entry => !["pressed", "unpressed", "released"].includes(entry)))
            compare(indicatorLog.filter(entry => entry === "clicked").length, 1)
            const toggles = byRow.checkable ? 1 : 0
            compare(indicatorLog.filter(entry => entry === "toggled").length, toggles)
        }

        function test_pressOnIndicatorIsNotARowPress_data() {
            return forBothTypes([{}])
        }

        function test_pressOnIndicatorIsNotARowPress(data) {
            const row = createTemporaryObject(data.type.row, root)
            const indicator = row.indicator
            mousePress(indicator)
            verify(indicator.pressed)
            verify(!row.down)
            compare(row.background.color, Qt.rgba(0, 0, 0, 0))
            mouseRelease(indicator)
            verify(row.checked)
        }

        function test_clickUnchecksACheckedRow_data() {
            return forBothTypes([
                { tag: "row", onIndicator: false },
                { tag: "indicator", onIndicator: true },
            ])
        }

        // Neither row is exclusive by itself: a click on a checked radio row unchecks it too.
        function test_clickUnchecksACheckedRow(data) {
            const row = createTemporaryObject(data.type.row, root, { checked: true })
            if (data.onIndicator)
                mouseClick(row.indicator)
            else
                clickRow(row)
            verify(!row.checked)
            verify(!row.indicator.checked)
        }

        function test_exclusiveRows_data() {
            const cases = []
            for (const exclusivity of ["group", "autoExclusive"]) {
                for (const onIndicator of [false, true])
                    cases.push({ tag: exclusivity + (onIndicator ? "-indicator" : "-row"), exclusivity: exclusivity, onIndicator: onIndicator })
            }
            return forBothTypes(cases)
        }

        function test_exclusiveRows(data) {
            const parent = createTemporaryObject(column, root)
            const group = createTemporaryObject(buttonGroup, root)
            const rows = []
            for (let i = 0; i < 3; ++i) {
                const properties = data.exclusivity === "group" ? { group: group } : { autoExclusive: true }
                rows.push(data.type.grouped.createObject(parent, properties))
            }
            waitForRendering(parent)
            const click = row => data.onIndicator ? mouseClick(row.indicator) : clickRow(row)
            const checkedRows = () => rows.map(row => row.checked)

            click(rows[1])
            compare(checkedRows(), [false, true, false])
            click(rows[2])
            compare(checkedRows(), [false, false, true])
            // The checked row of an exclusive set stays checked.
            click(rows[2])
            compare(checkedRows(), [false, false, true])
            compare(rows.map(row => row.indicator.checked), [false, false, true])
        }

        function test_geometry_data() {
            return forBothTypes([
                { tag: "leftToRight", mirrored: false, tablet: false },
                { tag: "mirrored", mirrored: true, tablet: false },
                { tag: "tablet", mirrored: false, tablet: true },
                { tag: "tabletMirrored", mirrored: true, tablet: true },
            ])
        }

        function test_geometry(data) {
            Tavinoro.Settings.tabletMode = data.tablet
            const row = createTemporaryObject(data.type.row, root, { width: 300 })
            row.LayoutMirroring.enabled = data.mirrored
            compare(row.mirrored, data.mirrored)
            waitForRendering(row)

            const S = Tavinoro.Units.smallSpacing
            const padding = data.tablet ? Tavinoro.Units.largeSpacing : Tavinoro.Units.mediumSpacing
            compare(row.padding, padding)
            compare(row.horizontalPadding, padding + Math.round(S / 2))
            compare(row.spacing, data.tablet ? Tavinoro.Units.largeSpacing * 2 : S)
            compare(row.icon.width, data.tablet ? Tavinoro.Units.iconSizes.smallMedium : Tavinoro.Units.iconSizes.sizeForLabels)

            const hp = row.horizontalPadding
            const indicator = row.indicator
            const room = hp + row.implicitIndicatorWidth + row.spacing + S
            const content = row.contentItem
            if (data.mirrored) {
                compare(indicator.x + indicator.width, row.width - hp)
                compare(content.x, hp)
                compare(content.x + content.width, row.width - room)
                compare(row.leftPadding, hp)
                compare(row.rightPadding, room)
            } else {
                compare(indicator.x, hp + S)
                compare(content.x, room)
                compare(content.x + content.width, row.width - hp)
                // The indicator ends one spacing before the content.
                compare(content.x - (indicator.x + indicator.width), row.spacing)
                compare(row.leftPadding, room)
                compare(row.rightPadding, hp)
            }
            compare(indicator.y, row.topPadding + (row.availableHeight - indicator.height) / 2)
            compare(row.implicitWidth, Math.max(row.implicitBackgroundWidth + row.leftInset + row.rightInset,
                                                row.implicitContentWidth + row.leftPadding + row.rightPadding,
                                                row.implicitIndicatorWidth + row.leftPadding + row.rightPadding))
            verify(row.implicitHeight >= Tavinoro.Units.gridUnit * 2)
        }

        function test_backgroundColor_data() {
            return forBothTypes([
                { tag: "plain", state: {}, rule: "none" },
                { tag: "checkedOnly", state: { checked: true }, rule: "none" },
                { tag: "checkedHovered", state: { checked: true, hover: true }, rule: "hover" },
                { tag: "hovered", state: { hover: true }, rule: "hover" },
                { tag: "dropAreaHovered", state: { drop: true }, rule: "hover" },
                { tag: "highlighted", state: { highlighted: true }, rule: "highlight" },
                { tag: "highlightedHovered", state: { highlighted: true, hover: true }, rule: "highlightHover" },
                { tag: "pressed", state: { down: true }, rule: "highlight" },
                { tag: "pressedChecked", state: { down: true, checked: true }, rule: "highlight" },
                { tag: "keyboardFocus", state: { focus: Qt.TabFocusReason }, rule: "highlight", border: 1 },
                { tag: "mouseFocus", state: { focus: Qt.MouseFocusReason }, rule: "none", border: 1 },
                { tag: "programFocus", state: { focus: Qt.OtherFocusReason }, rule: "none", border: 1 },
                { tag: "mobileHoverIgnored", state: { mobile: true, hover: true }, rule: "none" },
                { tag: "mobileDropAreaHovered", state: { mobile: true, drop: true }, rule: "hover" },
            ])
        }

        function test_backgroundColor(data) {
            Tavinoro.Settings.isMobile = !!data.state.mobile
            const row = createTemporaryObject(data.type.row, root, { x: 50, y: 50 })
            row.highlighted = !!data.state.highlighted
            row.checked = !!data.state.checked
            row.down = data.state.down ? true : undefined
            row.dropAreaHovered = !!data.state.drop
            if (data.state.focus !== undefined)
                row.forceActiveFocus(data.state.focus)
            if (data.state.hover)
                mouseMove(row, row.contentItem.x + 1, row.height / 2)
            else
                mouseMove(root, 1, 1)
            compare(row.hovered, !!data.state.hover && !data.state.mobile)

            const theme = row.background.Tavinoro.Theme
            const highlight = tint(theme.backgroundColor, theme.highlightColor, 0.3)
            const expected = {
                none: Qt.rgba(0, 0, 0, 0),
                hover: tint(theme.backgroundColor, theme.textColor, 0.10),
                highlight: highlight,
                highlightHover: tint(highlight, theme.textColor, 0.10),
            }[data.rule]
            compare(row.background.color, expected)
            compare(row.background.border.width, data.border || 0)
            compare(row.background.radius, Tavinoro.Units.cornerRadius)
        }

        function test_sizeInViews_data() {
            return forBothTypes([{}])
        }

        function test_sizeInViews(data) {
            const list = createTemporaryObject(data.type.list, root)
            const grid = createTemporaryObject(data.type.grid, root)
            tryCompare(list, "count", 3)
            tryCompare(grid, "count", 4)
            const S = Tavinoro.Units.smallSpacing
            const half = Math.round(S / 2)

            const first = list.itemAtIndex(0)
            const last = list.itemAtIndex(2)
            compare(first.width, list.width)
            compare(first.topInset, S)
            compare(first.bottomInset, half)
            compare(last.bottomInset, S)
            compare(first.leftInset, S)
            compare(first.rightInset, S)

            for (let i = 0; i < grid.count; ++i) {
                const cell = grid.itemAtIndex(i)
                compare(cell.width, grid.cellWidth)
                compare(cell.height, grid.cellHeight)
                compare(cell.topInset, half)
                compare(cell.bottomInset, half)
            }
            grid.currentIndex = 2
            verify(grid.itemAtIndex(2).highlighted)

            // Both set: the width from the list, the height from the grid.
            const row = createTemporaryObject(data.type.row, root, {
                listView: { view: list, isCurrentItem: false },
                gridView: { view: grid, isCurrentItem: true },
            })
            compare(row.width, list.width)
            compare(row.height, grid.cellHeight)
            verify(row.highlighted)
        }

        function test_insetsWithUnsetIndex_data() {
            return forBothTypes([{}])
        }

        // A delegate that declares an index and leaves it unset is no first or last row, and
        // nothing warns of the missing value.
        function test_insetsWithUnsetIndex(data) {
            const list = createTemporaryObject(data.type.unsetIndexList, root)
            tryCompare(list, "count", 3)
            const half = Math.round(Tavinoro.Units.smallSpacing / 2)
            for (let i = 0; i < list.count; ++i) {
                compare(list.itemAtIndex(i).topInset, half)
                compare(list.itemAtIndex(i).bottomInset, half)
            }
        }

        function test_outsideViews_data() {
            return forBothTypes([{}])
        }

        function test_outsideViews(data) {
            // Higher than the indicator and its paddings.
            Tavinoro.Units.gridUnit = 40
            const row = createTemporaryObject(data.type.row, root, { text: "", "icon.name": "" })
            compare(row.width, row.implicitWidth)
            compare(row.height, row.implicitHeight)
            compare(row.implicitHeight, 80)
            verify(!row.highlighted)
        }

        function test_subtitleContent() {
            Tavinoro.Settings.tabletMode = true
            const row = createTemporaryObject(subtitleCheck, root)
            compare(row.icon.width, Tavinoro.Units.iconSizes.large)
            compare(row.Accessible.description, "Subtitle")
        }
    }
}
