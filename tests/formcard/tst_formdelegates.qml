import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard
import org.ovo.velmora.impl as Impl

Item {
    id: root

    width: 800
    height: 600

    Component {
        id: twoRowCard
        FormCard {
            property alias first: first
            property alias separator: separator
            property alias second: second
            width: 300
            FormButtonDelegate {
                id: first
                text: "First"
            }
            FormDelegateSeparator {
                id: separator
            }
            FormButtonDelegate {
                id: second
                text: "Second"
            }
        }
    }

    Component {
        id: textRowCard
        FormCard {
            property alias first: first
            property alias separator: separator
            property alias textRow: textRow
            property alias lastSeparator: lastSeparator
            property alias last: last
            width: 300
            FormButtonDelegate {
                id: first
                text: "First"
            }
            FormDelegateSeparator {
                id: separator
            }
            FormTextDelegate {
                id: textRow
                text: "Read only"
            }
            FormDelegateSeparator {
                id: lastSeparator
            }
            FormButtonDelegate {
                id: last
                text: "Last"
            }
        }
    }

    Component {
        id: singleRowCard
        FormCard {
            property alias row: row
            FormButtonDelegate {
                id: row
                text: "Only"
            }
        }
    }

    Component {
        id: nestedRowCard
        FormCard {
            property alias row: row
            width: 700
            ColumnLayout {
                FormButtonDelegate {
                    id: row
                    text: "Nested"
                }
            }
        }
    }

    Component {
        id: buttonRow
        FormButtonDelegate {
            width: 300
            text: "Row"
        }
    }

    Component {
        id: textRowComponent
        FormTextDelegate {
            width: 300
            text: "Row"
        }
    }

    Component {
        id: abstractRow
        AbstractFormDelegate {
            contentItem: Rectangle {
                implicitWidth: 30
                implicitHeight: 20
            }
        }
    }

    Component {
        id: leadingItem
        Rectangle {
            implicitWidth: 24
            implicitHeight: 16
        }
    }

    Component {
        id: arrowComponent
        FormArrow {}
    }

    Component {
        id: actionComponent
        T.Action {
            text: "Act"
        }
    }

    // A margin of its own on the parent, which nothing in the library sets: the separator does
    // not read it.
    Component {
        id: separatorWithMargins
        ColumnLayout {
            property real _internal_formcard_margins: 7
            property alias separator: separator
            FormDelegateSeparator {
                id: separator
            }
        }
    }

    Component {
        id: separatorSetByCaller
        Column {
            property alias separator: separator
            property alias up: up
            property alias down: down
            FormButtonDelegate {
                id: up
            }
            FormDelegateSeparator {
                id: separator
                above: down
                below: up
            }
            FormButtonDelegate {
                id: down
            }
        }
    }

    TestCase {
        name: "FormDelegates"
        when: windowShown

        function init() {
            Tavinoro.Units.gridUnit = 18
            // Tints land at once.
            Tavinoro.Units.shortDuration = 0
        }

        function cleanup() {
            mouseRelease(root, 799, 599)
            mouseMove(root, 799, 599)
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
        }

        function parts(row) {
            return row.contentItem.children
        }

        function textLabel(row) {
            return parts(row)[2].children[0]
        }

        function settle(item) {
            waitForItemPolished(item)
            if (item.contentItem)
                waitForItemPolished(item.contentItem)
        }

        function tintOf(row) {
            return row.background.color.a
        }

        function compareTint(row, alpha) {
            tryVerify(() => Math.abs(tintOf(row) - alpha) < 0.005, 1000,
                      "tint " + tintOf(row) + " instead of " + alpha)
        }

        // Row feedback: the order of the states decides, tablet mode turns hover off.
        function test_tint_data() {
            return [
                { tag: "rest", alpha: 0 },
                { tag: "hovered", hover: true, alpha: 0.07 },
                { tag: "focused", focus: true, alpha: 0.1 },
                { tag: "pressed", press: true, alpha: 0.2 },
                { tag: "pressed and focused", press: true, focus: true, alpha: 0.2 },
                { tag: "held down by the application", down: true, alpha: 0.2 },
                { tag: "held down and hovered", down: true, hover: true, alpha: 0.2 },
                { tag: "disabled, hovered and pressed", disabled: true, hover: true, press: true, alpha: 0 },
                { tag: "hovered in tablet mode", tablet: true, hover: true, alpha: 0 },
                { tag: "pressed in tablet mode", tablet: true, press: true, alpha: 0.2 },
            ]
        }

        function test_tint(data) {
            Tavinoro.Settings.tabletMode = !!data.tablet
            const card = createTemporaryObject(twoRowCard, root)
            const row = card.first
            settle(card)
            // The separator learns its neighbours from the focus chain.
            tryCompare(card.separator, "above", row, 1000)
            row.enabled = !data.disabled
            if (data.focus)
                row.forceActiveFocus(Qt.TabFocusReason)
            if (data.hover || data.press)
                mouseMove(row, 10, 10)
            if (data.press)
                mousePress(row, 10, 10)
            if (data.down)
                row.down = true
            compare(row.visualFocus, !!data.focus)
            compareTint(row, data.alpha)
            const text = row.Tavinoro.Theme.textColor
            compare(Qt.rgba(row.background.color.r, row.background.color.g, row.background.color.b, 1),
                    Qt.rgba(text.r, text.g, text.b, 1))
            // A separator beside the row hides exactly while the row shows a tint.
            compare(card.separator.opacity, data.alpha > 0 ? 0 : 0.5)
        }

        function test_separatorBesideTextRow() {
            const card = createTemporaryObject(textRowCard, root)
            settle(card)
            tryVerify(() => card.separator.below !== null && card.lastSeparator.above !== null, 1000)
            mouseMove(card.textRow, 10, 10)
            verify(card.textRow.hovered)
            compare(card.separator.opacity, 0.5)
            compare(card.lastSeparator.opacity, 0.5)
            mousePress(card.textRow, 10, 10)
            compare(card.separator.opacity, 0.5)
        }

        function test_textRowTakesNoTabFocus() {
            const card = createTemporaryObject(textRowCard, root)
            settle(card)
            compare(card.textRow.focusPolicy, Qt.NoFocus)
            compare(card.textRow.background, null)
            card.first.forceActiveFocus(Qt.TabFocusReason)
            keyClick(Qt.Key_Tab)
            verify(!card.textRow.activeFocus)
            verify(card.last.activeFocus)
        }

        function test_corners_data() {
            return [
                { tag: "one row, restricted", component: singleRowCard, width: 700, top: true, bottom: true },
                { tag: "one row, full width", component: singleRowCard, width: 300, top: false, bottom: false },
            ]
        }

        function test_corners(data) {
            const card = createTemporaryObject(data.component, root, { width: data.width })
            settle(card)
            const corners = card.row.background.corners
            const small = Tavinoro.Units.smallSpacing
            compare(corners.topLeftRadius, data.top ? small : 0)
            compare(corners.topRightRadius, data.top ? small : 0)
            compare(corners.bottomLeftRadius, data.bottom ? small : 0)
            compare(corners.bottomRightRadius, data.bottom ? small : 0)
        }

        function test_cornersFollowVisibleRows() {
            const card = createTemporaryObject(twoRowCard, root, { width: 700 })
            settle(card)
            const small = Tavinoro.Units.smallSpacing
            const first = card.first.background
            const second = card.second.background
            compare(first.corners.topLeftRadius, small)
            compare(first.corners.bottomLeftRadius, 0)
            compare(second.corners.topLeftRadius, 0)
            compare(second.corners.bottomRightRadius, small)
            // The separator is now the last visible item.
            card.second.visible = false
            compare(first._visibleItems.length, 2)
            compare(first.corners.bottomLeftRadius, 0)
            compare(first.corners.bottomRightRadius, 0)
            card.separator.visible = false
            compare(first.corners.bottomLeftRadius, small)
        }

        // The list of visible rows is kept in every card, also in one that runs from edge to edge
        // and rounds nothing.
        function test_visibleItemsInEveryCard_data() {
            return [
                { tag: "full width", width: 300, round: false },
                { tag: "restricted", width: 700, round: true },
            ]
        }

        function test_visibleItemsInEveryCard(data) {
            const card = createTemporaryObject(twoRowCard, root, { width: data.width })
            settle(card)
            const background = card.first.background
            compare(background._roundCorners, data.round)
            compare(background._visibleItems.length, 3)
            compare(background._visibleItems[2], card.second)
            card.second.visible = false
            compare(background._visibleItems.length, 2)
            compare(background._visibleItems[1], card.separator)
            compare(background._isLast, false)
        }

        function test_nestedRowsDoNotRound() {
            const card = createTemporaryObject(nestedRowCard, root)
            settle(card)
            const background = card.row.background
            verify(!background._roundCorners)
            compare(background.corners.topLeftRadius, 0)
            compare(background.corners.bottomRightRadius, 0)
        }

        function test_rowWithoutParent() {
            const row = createTemporaryObject(buttonRow, null)
            verify(!row.background._roundCorners)
            compare(row.background._visibleItems.length, 0)
            verify(!row.background._isFirst)
        }

        function test_separatorMargins_data() {
            return [
                { tag: "card", component: twoRowCard, margin: () => Tavinoro.Units.largeSpacing },
                { tag: "parent margins", component: separatorWithMargins, margin: () => Tavinoro.Units.largeSpacing },
            ]
        }

        function test_separatorMargins(data) {
            const holder = createTemporaryObject(data.component, root)
            const separator = holder.separator
            compare(separator.Layout.leftMargin, data.margin())
            compare(separator.Layout.rightMargin, data.margin())
            verify(separator.Layout.fillWidth)
        }

        function test_separatorFindsNeighbours() {
            const card = createTemporaryObject(twoRowCard, root)
            compare(card.separator.above, null)
            compare(card.separator.below, null)
            tryCompare(card.separator, "above", card.first, 1000)
            compare(card.separator.below, card.second)
        }

        function test_separatorKeepsCallersNeighbours() {
            const holder = createTemporaryObject(separatorSetByCaller, root)
            wait(600)
            compare(holder.separator.above, holder.down)
            compare(holder.separator.below, holder.up)
        }

        function test_arrow_data() {
            const rightToLeft = Application.layoutDirection === Qt.RightToLeft
            return [
                { tag: "up", direction: Qt.UpArrow, source: "arrow-up-symbolic" },
                { tag: "down", direction: Qt.DownArrow, source: "arrow-down-symbolic" },
                { tag: "left", direction: Qt.LeftArrow, source: rightToLeft ? "arrow-right-symbolic" : "arrow-left-symbolic" },
                { tag: "right", direction: Qt.RightArrow, source: rightToLeft ? "arrow-left-symbolic" : "arrow-right-symbolic" },
                { tag: "none", direction: Qt.NoArrow, source: "" },
            ]
        }

        function test_arrow(data) {
            const arrow = createTemporaryObject(arrowComponent, root, { direction: data.direction })
            compare(arrow.source, data.source)
            compare(arrow.implicitWidth, 12)
            compare(arrow.implicitHeight, 12)
        }

        function test_arrowDefaultsToRight() {
            const arrow = createTemporaryObject(arrowComponent, root)
            compare(arrow.direction, Qt.RightArrow)
        }

        function test_abstractDelegate() {
            const row = createTemporaryObject(abstractRow, root)
            const padding = Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
            compare(row.leftPadding, padding)
            compare(row.topPadding, padding)
            compare(row.implicitWidth, 30 + 2 * padding)
            compare(row.implicitHeight, 20 + 2 * padding)
            compare(row.focusPolicy, Qt.StrongFocus)
            verify(row.hoverEnabled)
            compare(row.icon.width, Tavinoro.Units.iconSizes.smallMedium)
            compare(row.icon.height, Tavinoro.Units.iconSizes.smallMedium)
            verify(row.Layout.fillWidth)
            verify(row.background instanceof FormDelegateBackground)
            compare(row.background.control, row)
            row.topPadding = 2
            compare(row.implicitHeight, 20 + 2 + padding)
        }

        function test_buttonRowHeight() {
            const row = createTemporaryObject(buttonRow, root)
            const padding = Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
            compare(row.implicitHeight, row.contentItem.implicitHeight + 2 * padding)
            compare(row.Accessible.role, Accessible.Button)
        }

        function test_buttonIcon_data() {
            const smallMedium = Tavinoro.Units.iconSizes.smallMedium
            return [
                { tag: "none", shown: false },
                { tag: "source only", source: "file:///nowhere/icon.png", shown: false },
                { tag: "name", name: "edit-copy", shown: true, width: smallMedium, height: smallMedium },
                { tag: "name with a size", name: "edit-copy", iconWidth: 40, iconHeight: 30, shown: true, width: 40, height: 30 },
            ]
        }

        function test_buttonIcon(data) {
            const row = createTemporaryObject(buttonRow, root)
            if (data.source)
                row.icon.source = data.source
            if (data.name)
                row.icon.name = data.name
            if (data.iconWidth) {
                row.icon.width = data.iconWidth
                row.icon.height = data.iconHeight
            }
            settle(row)
            const icon = parts(row)[1]
            compare(icon.visible, data.shown)
            const column = parts(row)[2]
            if (data.shown) {
                compare(icon.width, data.width)
                compare(icon.height, data.height)
                compare(icon.source, data.name)
                compare(column.x, data.width + FormCardUnits.horizontalSpacing)
            } else {
                compare(column.x, 0)
            }
        }

        function test_textRowIconIgnoresIconSize() {
            const row = createTemporaryObject(textRowComponent, root)
            row.icon.name = "edit-copy"
            row.icon.width = 40
            row.icon.height = 40
            settle(row)
            const icon = parts(row)[1]
            verify(icon.visible)
            compare(icon.width, Tavinoro.Units.iconSizes.smallMedium)
            compare(icon.height, Tavinoro.Units.iconSizes.smallMedium)
        }

        function test_leading_data() {
            return [
                { tag: "button row, visible", component: buttonRow, visible: true, counts: true, padding: () => Tavinoro.Units.largeSpacing },
                { tag: "button row, hidden", component: buttonRow, visible: false, counts: false },
                { tag: "text row, visible", component: textRowComponent, visible: true, counts: true, padding: () => Tavinoro.Units.smallSpacing },
                { tag: "text row, hidden", component: textRowComponent, visible: false, counts: true, padding: () => Tavinoro.Units.smallSpacing },
            ]
        }

        function test_leading(data) {
            const row = createTemporaryObject(data.component, root)
            const leading = createTemporaryObject(leadingItem, root, { visible: data.visible })
            row.leading = leading
            settle(row)
            const holder = parts(row)[0]
            const column = parts(row)[2]
            compare(leading.parent, holder)
            if (data.counts) {
                compare(holder.width, 24)
                compare(holder.Layout.rightMargin, data.padding())
                compare(column.x, 24 + data.padding())
            } else {
                compare(holder.width, 0)
                compare(holder.Layout.rightMargin, 0)
                compare(column.x, 0)
            }
        }

        function test_leadingReplaced() {
            const row = createTemporaryObject(buttonRow, root)
            const first = createTemporaryObject(leadingItem, root)
            const second = createTemporaryObject(leadingItem, root)
            row.leading = first
            row.leading = second
            const holder = parts(row)[0]
            compare(holder.children.length, 1)
            compare(holder.children[0], second)
            compare(first.parent, null)
            first.implicitWidth = 5
            compare(first.implicitWidth, 5)
        }

        function test_trailing() {
            const row = createTemporaryObject(textRowComponent, root)
            const trailing = createTemporaryObject(leadingItem, root)
            row.trailing = trailing
            settle(row)
            const holder = parts(row)[3]
            compare(trailing.parent, holder)
            compare(holder.width, 24)
            compare(holder.Layout.leftMargin, Tavinoro.Units.smallSpacing)
            compare(holder.x + holder.width, row.availableWidth)
        }

        function test_arrowFollowsBackground() {
            const row = createTemporaryObject(buttonRow, root)
            // The arrow of the rows' shared content, a FormArrow in all but its module.
            verify(row.trailingLogo instanceof Impl.FormArrow)
            compare(row.trailingLogo.direction, Qt.RightArrow)
            verify(row.trailingLogo.visible)
            row.background.visible = false
            verify(!row.trailingLogo.visible)
            row.background = null
            verify(row.trailingLogo.visible)
        }

        function test_arrowSourceSettable() {
            const row = createTemporaryObject(buttonRow, root)
            row.trailingLogo.source = ""
            compare(row.trailingLogo.source, "")
        }

        function test_buttonText() {
            const row = createTemporaryObject(buttonRow, root, { width: 200 })
            row.text = "A text much too long to fit into two lines of a row this narrow, so that it ends in an ellipsis somewhere"
            row.description = "A description as long as that, which wraps to as many lines as it needs and never ends early at all"
            settle(row)
            const label = textLabel(row)
            const description = row.descriptionItem
            compare(label.lineCount, 2)
            verify(label.truncated)
            compare(label.Accessible.ignored, true)
            verify(description.visible)
            verify(description.lineCount > 2)
            compare(description.color, row.Tavinoro.Theme.disabledTextColor)
            compare(label.color, row.Tavinoro.Theme.textColor)
            row.enabled = false
            compare(label.color, row.Tavinoro.Theme.disabledTextColor)
            row.description = ""
            verify(!description.visible)
            compare(description.Accessible.ignored, true)
        }

        function test_textRowTexts() {
            const row = createTemporaryObject(textRowComponent, root)
            row.text = ""
            row.description = "Only this"
            verify(!row.textItem.visible)
            verify(row.descriptionItem.visible)
            row.text = "A very long text for one line only, which must end in an ellipsis instead of wrapping at all"
            settle(row)
            compare(row.textItem.lineCount, 1)
            verify(row.textItem.truncated)
        }

        function test_textRowGreyedWhenDisabled() {
            const row = createTemporaryObject(textRowComponent, root, { description: "More" })
            const theme = row.Tavinoro.Theme
            compare(row.textItem.color, theme.textColor)
            row.enabled = false
            compare(row.textItem.color, theme.disabledTextColor)
            compare(row.descriptionItem.color, theme.disabledTextColor)
            row.enabled = true
            compare(row.textItem.color, theme.textColor)
        }

        // Under layout mirroring every text of a row starts at the row's right edge, as its
        // icon and arrow do, whatever the direction of the text itself.
        function test_textsFollowMirroring_data() {
            const texts = [
                { tag: "button row text", row: buttonRow, text: row => textLabel(row) },
                { tag: "button row description", row: buttonRow, text: row => row.descriptionItem },
                { tag: "text row text", row: textRowComponent, text: row => row.textItem },
                { tag: "text row description", row: textRowComponent, text: row => row.descriptionItem },
            ]
            const cases = []
            for (const mirrored of [false, true]) {
                for (const entry of texts)
                    cases.push({ tag: entry.tag + (mirrored ? ", mirrored" : ""), row: entry.row,
                                 text: entry.text, mirrored: mirrored })
            }
            return cases
        }

        function test_textsFollowMirroring(data) {
            const row = createTemporaryObject(data.row, root, { description: "More" })
            row.LayoutMirroring.childrenInherit = true
            row.LayoutMirroring.enabled = data.mirrored
            settle(row)
            const text = data.text(row)
            verify(text.visible)
            compare(text.effectiveHorizontalAlignment, data.mirrored ? Text.AlignRight : Text.AlignLeft)
        }

        function test_textRowLinks() {
            const row = createTemporaryObject(textRowComponent, root)
            const spy = createTemporaryObject(spyComponent, root, { target: row })
            row.textItem.linkActivated("https://example.org/a")
            row.descriptionItem.linkActivated("https://example.org/b")
            compare(spy.count, 2)
            compare(spy.signalArguments[0][0], "https://example.org/a")
            compare(spy.signalArguments[1][0], "https://example.org/b")
        }

        // The action runs before the row's own click handling, and the click is still told.
        function test_clickTriggersAction() {
            const row = createTemporaryObject(buttonRow, root)
            const action = createTemporaryObject(actionComponent, root)
            const order = []
            action.triggered.connect(() => order.push("triggered"))
            row.clicked.connect(() => order.push("clicked"))
            row.action = action
            mouseClick(row)
            compare(order, ["triggered", "clicked"])
        }

        Component {
            id: spyComponent
            SignalSpy {
                signalName: "linkActivated"
            }
        }
    }
}
