import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

Item {
    id: root

    width: 700
    height: 600

    Component {
        id: containerComponent
        FormGridContainer {
            width: 400
        }
    }

    Component {
        id: cardComponent
        FormGridContainer.InfoCard {
            title: "Title"
        }
    }

    Component {
        id: actionComponent
        Tavinoro.Action {
            text: "Act"
        }
    }

    Component {
        id: surfaceComponent
        FormCard {
            width: 400
        }
    }

    SignalSpy {
        id: triggerSpy
        signalName: "triggered"
    }

    SignalSpy {
        id: linkSpy
        signalName: "linkActivated"
    }

    TestCase {
        name: "FormGridContainer"
        when: windowShown

        function init() {
            // Feedback lands at once.
            Tavinoro.Units.shortDuration = 0
        }

        function cleanup() {
            mouseMove(root, root.width - 1, root.height - 1)
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
        }

        // A container of one card per entry, each entry the card's properties.
        function makeContainer(entries, properties) {
            const container = createTemporaryObject(containerComponent, root, properties || {})
            const cards = entries.map(entry => createTemporaryObject(cardComponent, root, entry))
            container.infoCards = cards
            waitForItemPolished(gridOf(container))
            return container
        }

        function gridOf(container) {
            return container.children[0].children[0]
        }

        // The cells, in the order of the entries.
        function cellsOf(container) {
            return Array.from(gridOf(container).children).filter(item => item instanceof T.AbstractButton)
        }

        // The surface's tint: the text colour over the background at the feedback's alpha.
        function tinted(cell, alpha) {
            return Tavinoro.ColorUtils.tintWithAlpha(cell.Tavinoro.Theme.backgroundColor, cell.Tavinoro.Theme.textColor, alpha)
        }

        function sameColor(one, two) {
            return Math.abs(one.r - two.r) < 0.005 && Math.abs(one.g - two.g) < 0.005
                && Math.abs(one.b - two.b) < 0.005 && Math.abs(one.a - two.a) < 0.005
        }

        function titleOf(cell) {
            return cell.contentItem.children[1].children[0]
        }

        function captionOf(cell) {
            return cell.contentItem.children[1].children[1]
        }

        function test_columnSpans_data() {
            return [
                { tag: "one card", visible: [true] },
                { tag: "two cards", visible: [true, true] },
                { tag: "three cards", visible: [true, true, true] },
                { tag: "four cards", visible: [true, true, true, true] },
                { tag: "three, the second hidden", visible: [true, false, true] },
                { tag: "four, the second hidden", visible: [true, false, true, true] },
                { tag: "four, the last hidden", visible: [true, true, true, false] },
                { tag: "none shown", visible: [false, false] },
            ]
        }

        // Visible cells two to a row; with an odd count the last visible one spans its row.
        function test_columnSpans(data) {
            const container = makeContainer(data.visible.map(shown => ({ visible: shown })))
            const grid = gridOf(container)
            const cells = cellsOf(container)
            const shownCount = data.visible.filter(shown => shown).length
            compare(grid.visibleChildrenCount, shownCount)
            const halfWidth = (grid.width - grid.columnSpacing) / 2
            let place = 0
            let rowTop = 0
            let rowHeight = 0
            for (let i = 0; i < cells.length; ++i) {
                compare(cells[i].visible, data.visible[i], "cell " + i)
                if (!data.visible[i])
                    continue
                const spans = shownCount % 2 === 1 && place === shownCount - 1
                const column = place % 2
                if (column === 0 && place > 0)
                    rowTop += rowHeight + grid.rowSpacing
                rowHeight = cells[i].height
                compare(cells[i].Layout.columnSpan, spans ? 2 : 1, "span of cell " + i)
                // The layout puts cells on whole pixels.
                if (column === 0)
                    compare(cells[i].x, 0, "x of cell " + i)
                if (column === 1 || spans)
                    compare(cells[i].x + cells[i].width, grid.width, "end of cell " + i)
                if (!spans)
                    fuzzyCompare(cells[i].width, halfWidth, 1, "width of cell " + i)
                compare(cells[i].y, rowTop, "y of cell " + i)
                ++place
            }
        }

        function test_hidingACardMovesTheSpan() {
            const container = makeContainer([{}, {}, {}])
            const cells = cellsOf(container)
            compare(cells[2].Layout.columnSpan, 2)
            container.infoCards[1].visible = false
            compare(cells[2].Layout.columnSpan, 1)
            container.infoCards[2].visible = false
            compare(cells[0].Layout.columnSpan, 2)
        }

        // Cell feedback: none without an action; the order of the states decides, tablet mode
        // turns hover off.
        function test_feedback_data() {
            return [
                { tag: "rest", alpha: 0 },
                { tag: "hovered", hover: true, alpha: 0.07 },
                { tag: "focused", focus: true, alpha: 0.1 },
                { tag: "pressed", press: true, alpha: 0.2 },
                { tag: "pressed and focused", press: true, focus: true, alpha: 0.2 },
                { tag: "disabled, hovered and pressed", disabled: true, hover: true, press: true, alpha: 0 },
                { tag: "hovered in tablet mode", tablet: true, hover: true, alpha: 0 },
                { tag: "pressed in tablet mode", tablet: true, press: true, alpha: 0.2 },
                { tag: "no action, hovered", noAction: true, hover: true, alpha: 0 },
                { tag: "no action, pressed", noAction: true, press: true, alpha: 0 },
            ]
        }

        function test_feedback(data) {
            Tavinoro.Settings.tabletMode = !!data.tablet
            const action = data.noAction ? null : createTemporaryObject(actionComponent, root)
            const container = makeContainer([{ action: action }])
            const cell = cellsOf(container)[0]
            cell.enabled = !data.disabled
            if (data.focus)
                cell.forceActiveFocus(Qt.TabFocusReason)
            if (data.hover || data.press)
                mouseMove(cell)
            if (data.press)
                mousePress(cell)
            const expected = tinted(cell, data.alpha)
            tryVerify(() => sameColor(cell.background.color, expected), 1000,
                      "surface " + cell.background.color + " instead of " + expected)
            if (data.press)
                mouseRelease(cell)
        }

        function test_accessibleRole_data() {
            return [
                { tag: "action", withAction: true, role: Accessible.Button },
                { tag: "no action", withAction: false, role: Accessible.Note },
            ]
        }

        function test_accessibleRole(data) {
            const action = data.withAction ? createTemporaryObject(actionComponent, root) : null
            const container = makeContainer([{ action: action }])
            compare(cellsOf(container)[0].Accessible.role, data.role)
        }

        function test_clickTriggersTheAction() {
            const action = createTemporaryObject(actionComponent, root)
            triggerSpy.target = action
            triggerSpy.clear()
            const container = makeContainer([{ action: action }])
            mouseClick(cellsOf(container)[0])
            compare(triggerSpy.count, 1)
        }

        function test_textAlignment_data() {
            return [
                { tag: "icon", icon: "mail-unread", alignment: Text.AlignLeft },
                { tag: "no icon", icon: "", alignment: Text.AlignHCenter },
            ]
        }

        function test_textAlignment(data) {
            const container = makeContainer([{ buttonIcon: data.icon, subtitle: "Caption" }])
            const cell = cellsOf(container)[0]
            compare(cell.contentItem.children[0].visible, data.icon !== "")
            compare(titleOf(cell).horizontalAlignment, data.alignment)
            compare(captionOf(cell).horizontalAlignment, data.alignment)
        }

        function test_longTitleStopsAfterTwoLines() {
            const container = makeContainer([{ title: "A title far too long for a small card, ".repeat(8) }])
            const title = titleOf(cellsOf(container)[0])
            compare(title.lineCount, 2)
            verify(title.truncated)
        }

        function test_emptyCaptionHidden() {
            const container = makeContainer([{ subtitle: "" }, { subtitle: "12 items" }])
            const cells = cellsOf(container)
            verify(!captionOf(cells[0]).visible)
            verify(captionOf(cells[1]).visible)
            compare(cells[1].Accessible.name, "Title 12 items")
        }

        function test_widthRule_data() {
            const maximum = Tavinoro.Units.gridUnit * 30
            return [
                { tag: "narrower", width: maximum - 1, restricted: false },
                { tag: "exactly the maximum", width: maximum, restricted: false },
                { tag: "one pixel wider", width: maximum + 1, restricted: true },
                { tag: "much wider", width: maximum + 101, restricted: true },
            ]
        }

        function test_widthRule(data) {
            const container = makeContainer([{}, {}], { width: data.width })
            compare(container.cardWidthRestricted, data.restricted)
            const inner = container.children[0]
            const margin = data.restricted ? Math.round((data.width - container.maximumWidth) / 2) : 0
            compare(inner.x, margin)
            compare(inner.width, data.width - 2 * margin)
            const cell = cellsOf(container)[0]
            compare(cell.leftInset, data.restricted ? 0 : -1)
            compare(cell.rightInset, data.restricted ? 0 : -1)
            compare(cell.background.radius, data.restricted ? Tavinoro.Units.cornerRadius : 0)
        }

        // The cells' surface is the card's.
        function test_cellsLookLikeACard() {
            const container = makeContainer([{}])
            const card = createTemporaryObject(surfaceComponent, root)
            const surface = card.children[0]
            const background = cellsOf(container)[0].background
            compare(background.color, surface.color)
            compare(background.border.width, surface.border.width)
            compare(background.border.color, surface.border.color)
            compare(background.shadow.size, surface.shadow.size)
            compare(background.shadow.color, surface.shadow.color)
        }

        function test_paddingsAroundTheGrid() {
            const container = makeContainer([{}], { padding: 4, topPadding: 10 })
            const grid = gridOf(container)
            compare(grid.x, 4)
            compare(grid.y, 10)
            compare(container.implicitHeight, 10 + 4 + grid.implicitHeight)
        }

        function test_linkInTheCaption() {
            const container = makeContainer([{ subtitle: "<a href=\"https://example.org/count\">Open</a>",
                                               subtitleTextFormat: Text.RichText }])
            linkSpy.target = container.infoCards[0]
            linkSpy.clear()
            const caption = captionOf(cellsOf(container)[0])
            compare(caption.textFormat, Text.RichText)
            // The centred link: the first point across the caption's first line that lies on it.
            const y = caption.contentHeight / 2
            let x = 0
            while (x < caption.width && caption.linkAt(x, y) === "")
                ++x
            verify(x < caption.width, "no link found")
            mouseClick(caption, x + 2, y)
            compare(linkSpy.count, 1)
            compare(linkSpy.signalArguments[0][0], "https://example.org/count")
        }
    }
}
