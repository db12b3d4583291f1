import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates

Item {
    id: root

    width: 400
    height: 400

    Component {
        id: listComponent
        ListView {
            width: 300
            height: 300
            model: ListModel {
                ListElement { title: "First"; unread: true }
                ListElement { title: "Second"; unread: false }
                ListElement { title: "Third"; unread: true }
            }
            delegate: IndicatorItemDelegate {
                required property string title
                text: title
                icon.name: "mail-unread"
            }
        }
    }

    Component {
        id: subtitleList
        ListView {
            width: 300
            height: 300
            model: 1
            delegate: IndicatorItemDelegate {
                id: row
                unread: false
                text: "Title"
                contentItem: SubtitleContentItem {
                    itemDelegate: row
                    subtitle: "Subtitle"
                }
            }
        }
    }

    Component {
        id: looseRow
        IndicatorItemDelegate {
            index: 0
            unread: true
            text: "Loose"
        }
    }

    TestCase {
        name: "IndicatorItemDelegate"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
        }

        function tint(base, over, alpha) {
            return Tavinoro.ColorUtils.tintWithAlpha(base, over, alpha)
        }

        function createList(component) {
            const list = createTemporaryObject(component || listComponent, root)
            tryVerify(() => list.count > 0 && list.itemAtIndex(list.count - 1))
            waitForRendering(list)
            return list
        }

        // The background holds the unread bar, then the separator.
        function barOf(row) {
            return row.background.children[0]
        }

        function separatorOf(row) {
            return row.background.children[1]
        }

        function test_unreadBar() {
            const list = createList()
            const row = list.itemAtIndex(0)
            const bar = barOf(row)
            verify(bar.visible)
            compare(bar.x, 0)
            compare(bar.width, 4)
            compare(bar.y, 1)
            compare(bar.height, row.background.height - 2)
            compare(bar.color, bar.Tavinoro.Theme.highlightColor)
            verify(!barOf(list.itemAtIndex(1)).visible)
            list.model.setProperty(0, "unread", false)
            verify(!bar.visible)
        }

        function test_separators() {
            const list = createList()
            mouseMove(root, root.width - 1, root.height - 1)
            const rows = [list.itemAtIndex(0), list.itemAtIndex(1), list.itemAtIndex(2)]
            compare(rows.map(row => row.showSeparator), [true, true, false])
            compare(rows.map(row => separatorOf(row).visible), [true, true, false])
            for (const row of rows) {
                const separator = separatorOf(row)
                compare(separator.x, row.leftPadding)
                compare(separator.x + separator.width, row.width - row.rightPadding)
                compare(separator.y + separator.height, row.background.height)
                compare(separator.opacity, 0.5)
            }
            // Hovering a row hides its own separator only.
            mouseMove(rows[0], rows[0].width / 2, rows[0].height / 2)
            verify(rows[0].hovered)
            compare(rows.map(row => separatorOf(row).visible), [false, true, false])
            // A row added at the end takes the last place.
            list.model.append({ title: "Fourth", unread: false })
            tryCompare(rows[2], "showSeparator", true)
        }

        function test_backgroundColor_data() {
            return [
                { tag: "plain", current: false, hover: false, rule: "none" },
                { tag: "hovered", current: false, hover: true, rule: "hover" },
                { tag: "current", current: true, hover: false, rule: "highlight" },
                { tag: "currentHovered", current: true, hover: true, rule: "highlightHover" },
                { tag: "mobileHovered", current: false, hover: true, mobile: true, rule: "none" },
            ]
        }

        function test_backgroundColor(data) {
            Tavinoro.Settings.isMobile = !!data.mobile
            const list = createList()
            list.currentIndex = data.current ? 1 : -1
            const row = list.itemAtIndex(1)
            compare(row.highlighted, data.current)
            if (data.hover)
                mouseMove(row, row.width / 2, row.height / 2)
            else
                mouseMove(root, root.width - 1, root.height - 1)
            compare(row.hovered, data.hover && !data.mobile)
            // Hover hides the separator only where there is hover.
            compare(separatorOf(row).visible, !row.hovered)

            const theme = row.background.Tavinoro.Theme
            const highlight = tint(theme.backgroundColor, theme.highlightColor, 0.3)
            const expected = {
                none: Qt.rgba(0, 0, 0, 0),
                hover: tint(theme.backgroundColor, theme.textColor, 0.10),
                highlight: highlight,
                highlightHover: tint(highlight, theme.textColor, 0.10),
            }[data.rule]
            compare(row.background.color, expected)
            // Square, and focus draws no border.
            compare(row.background.radius, 0)
            const border = [row.background.border.width, String(row.background.border.color)]
            row.forceActiveFocus(Qt.TabFocusReason)
            verify(row.visualFocus)
            compare([row.background.border.width, String(row.background.border.color)], border)
        }

        function test_layout() {
            Tavinoro.Settings.tabletMode = true
            const list = createList()
            const row = list.itemAtIndex(0)
            const L = Tavinoro.Units.largeSpacing
            compare([row.leftPadding, row.rightPadding, row.topPadding, row.bottomPadding], [L, L, L, L])
            compare(row.spacing, 0)
            compare([row.leftInset, row.rightInset, row.topInset, row.bottomInset], [0, 0, 0, 0])
            compare(row.background.width, row.width)
            compare(row.background.height, row.height)
            compare(row.width, list.width)
            compare(row.icon.width, Tavinoro.Units.iconSizes.medium)
            compare(row.icon.height, Tavinoro.Units.iconSizes.medium)
            verify(row.height >= Tavinoro.Units.gridUnit * 2)
            Tavinoro.Units.gridUnit = 60
            compare(row.height, 120)
        }

        function test_subtitleContent() {
            const list = createList(subtitleList)
            const row = list.itemAtIndex(0)
            compare(row.icon.width, Tavinoro.Units.iconSizes.large)
            compare(row.Accessible.description, "Subtitle")
        }

        function test_outsideAList() {
            const row = createTemporaryObject(looseRow, root)
            compare(row.listView, null)
            verify(!row.showSeparator)
            verify(!separatorOf(row).visible)
            verify(!row.highlighted)
            compare(row.width, row.implicitWidth)
        }
    }
}
