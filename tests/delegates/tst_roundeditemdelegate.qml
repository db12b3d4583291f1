import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates

Item {
    id: root

    width: 400
    height: 400

    Component {
        id: looseRow
        RoundedItemDelegate {
            text: "Row"
            icon.name: "document-open"
        }
    }

    Component {
        id: listComponent
        ListView {
            property int margin: 0
            width: 300
            height: 300
            topMargin: margin
            bottomMargin: margin
            model: 3
            delegate: RoundedItemDelegate {
                required property int index
                text: "Row " + index
            }
        }
    }

    Component {
        id: listWithoutIndex
        ListView {
            width: 300
            height: 300
            model: 3
            delegate: RoundedItemDelegate {
                text: "Row"
            }
        }
    }

    // A delegate that declares an index it leaves unset, and a row outside any view that has one.
    Component {
        id: listWithUnsetIndex
        ListView {
            width: 300
            height: 300
            model: 3
            delegate: RoundedItemDelegate {
                property var index
                text: "Row"
            }
        }
    }

    Component {
        id: looseRowWithIndex
        RoundedItemDelegate {
            property int index: 0
            text: "Row"
        }
    }

    Component {
        id: gridComponent
        GridView {
            width: 300
            height: 300
            cellWidth: 97
            cellHeight: 61
            model: 4
            delegate: RoundedItemDelegate {
                required property int index
                text: "Cell " + index
            }
        }
    }

    Component {
        id: subtitleRow
        RoundedItemDelegate {
            id: row
            text: "Title"
            icon.name: "document-open"
            contentItem: SubtitleContentItem {
                itemDelegate: row
                subtitle: row.subtitleText
            }
            property string subtitleText: "Subtitle"
        }
    }

    Component {
        id: plainButton
        T.Button {
            id: button
            text: "Button"
            icon.name: "document-open"
            contentItem: DefaultContentItem {
                itemDelegate: button
            }
        }
    }

    TestCase {
        id: testCase
        name: "RoundedItemDelegate"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
        }

        function tint(base, over, alpha) {
            return Tavinoro.ColorUtils.tintWithAlpha(base, over, alpha)
        }

        function test_backgroundColor_data() {
            return [
                { tag: "plain", state: {}, rule: "none" },
                { tag: "hovered", state: { hover: true }, rule: "hover" },
                { tag: "dropAreaHovered", state: { drop: true }, rule: "hover" },
                { tag: "highlighted", state: { highlighted: true }, rule: "highlight" },
                { tag: "checked", state: { checked: true }, rule: "highlight" },
                { tag: "pressed", state: { down: true }, rule: "highlight" },
                { tag: "keyboardFocus", state: { tabFocus: true }, rule: "highlight" },
                { tag: "highlightedHovered", state: { highlighted: true, hover: true }, rule: "highlightHover" },
                { tag: "checkedDropAreaHovered", state: { checked: true, drop: true }, rule: "highlightHover" },
                { tag: "mobileHoverIgnored", state: { mobile: true, hover: true }, rule: "none" },
                { tag: "mobileDropAreaHovered", state: { mobile: true, drop: true }, rule: "hover" },
            ]
        }

        function test_backgroundColor(data) {
            Tavinoro.Settings.isMobile = !!data.state.mobile
            const row = createTemporaryObject(looseRow, root, { x: 50, y: 50 })
            verify(row)
            row.highlighted = !!data.state.highlighted
            row.checkable = !!data.state.checked
            row.checked = !!data.state.checked
            row.down = data.state.down ? true : undefined
            row.dropAreaHovered = !!data.state.drop
            if (data.state.tabFocus)
                row.forceActiveFocus(Qt.TabFocusReason)
            if (data.state.hover)
                mouseMove(row, row.width / 2, row.height / 2)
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
        }

        function test_focusBorder_data() {
            return [
                { tag: "none", reason: -1, width: 0 },
                { tag: "mouse", reason: Qt.MouseFocusReason, width: 1 },
                { tag: "tab", reason: Qt.TabFocusReason, width: 1 },
            ]
        }

        function test_focusBorder(data) {
            const row = createTemporaryObject(looseRow, root)
            if (data.reason >= 0)
                row.forceActiveFocus(data.reason)
            compare(row.background.border.width, data.width)
            compare(row.background.border.color, row.background.Tavinoro.Theme.highlightColor)
            // Mouse focus outlines but does not tint.
            compare(row.background.color.a, data.reason === Qt.TabFocusReason ? 1 : 0)
        }

        function test_listInsets_data() {
            return [
                { tag: "evenSpacing", spacing: 4, margin: 0 },
                { tag: "oddSpacing", spacing: 5, margin: 0 },
                { tag: "withMargins", spacing: 4, margin: 10 },
            ]
        }

        function test_listInsets(data) {
            Tavinoro.Units.smallSpacing = data.spacing
            const list = createTemporaryObject(listComponent, root, { margin: data.margin })
            tryCompare(list, "count", 3)
            const half = Math.round(data.spacing / 2)
            const open = data.margin === 0 ? data.spacing : half
            const rows = [list.itemAtIndex(0), list.itemAtIndex(1), list.itemAtIndex(2)]
            compare(rows[0].topInset, open)
            compare(rows[0].bottomInset, half)
            compare(rows[1].topInset, half)
            compare(rows[1].bottomInset, half)
            compare(rows[2].topInset, half)
            compare(rows[2].bottomInset, open)
            for (const row of rows) {
                compare(row.width, list.width)
                compare(row.leftInset, data.spacing)
                compare(row.rightInset, data.spacing)
            }
        }

        function test_insetsWithoutIndex() {
            const list = createTemporaryObject(listWithoutIndex, root)
            tryCompare(list, "count", 3)
            const half = Math.round(Tavinoro.Units.smallSpacing / 2)
            compare(list.itemAtIndex(0).topInset, half)
            compare(list.itemAtIndex(2).bottomInset, half)
        }

        // An index that is not given, or a row outside a list, places no row at an end of a list:
        // every inset is the half one, and nothing warns of the missing value.
        function test_insetsWithoutGivenIndex_data() {
            return [
                { tag: "unsetIndexInList", component: listWithUnsetIndex },
                { tag: "indexOutsideList", component: looseRowWithIndex },
            ]
        }

        function test_insetsWithoutGivenIndex(data) {
            const made = createTemporaryObject(data.component, root)
            const rows = []
            if (made instanceof ListView) {
                tryCompare(made, "count", 3)
                for (let i = 0; i < made.count; ++i)
                    rows.push(made.itemAtIndex(i))
            } else {
                rows.push(made)
            }
            const half = Math.round(Tavinoro.Units.smallSpacing / 2)
            for (const row of rows) {
                compare(row.topInset, half)
                compare(row.bottomInset, half)
            }
        }

        function test_lastRowFollowsCount() {
            const list = createTemporaryObject(listComponent, root)
            tryCompare(list, "count", 3)
            const S = Tavinoro.Units.smallSpacing
            compare(list.itemAtIndex(2).bottomInset, S)
            list.model = 4
            tryCompare(list, "count", 4)
            compare(list.itemAtIndex(2).bottomInset, Math.round(S / 2))
            compare(list.itemAtIndex(3).bottomInset, S)
        }

        function test_highlightFollowsCurrentItem() {
            const list = createTemporaryObject(listComponent, root)
            tryCompare(list, "count", 3)
            list.currentIndex = 1
            verify(!list.itemAtIndex(0).highlighted)
            verify(list.itemAtIndex(1).highlighted)
            list.currentIndex = 2
            verify(!list.itemAtIndex(1).highlighted)
            verify(list.itemAtIndex(2).highlighted)
        }

        function test_gridCell() {
            const grid = createTemporaryObject(gridComponent, root)
            tryCompare(grid, "count", 4)
            const cell = grid.itemAtIndex(0)
            compare(cell.width, grid.cellWidth)
            compare(cell.height, grid.cellHeight)
            // Grid cells never get the open-end insets: those belong to lists.
            compare(cell.topInset, Math.round(Tavinoro.Units.smallSpacing / 2))
            grid.currentIndex = 3
            verify(grid.itemAtIndex(3).highlighted)
        }

        function test_implicitSizeOutsideViews() {
            Tavinoro.Units.gridUnit = 30
            const row = createTemporaryObject(looseRow, root)
            compare(row.width, row.implicitWidth)
            compare(row.height, row.implicitHeight)
            compare(row.implicitHeight, 60)
            verify(row.implicitWidth >= row.contentItem.implicitWidth + row.leftPadding + row.rightPadding)
        }

        function test_paddings_data() {
            return [
                { tag: "desktop", tablet: false },
                { tag: "tablet", tablet: true },
            ]
        }

        function test_paddings(data) {
            Tavinoro.Settings.tabletMode = data.tablet
            const row = createTemporaryObject(looseRow, root)
            const U = Tavinoro.Units
            const padding = data.tablet ? U.largeSpacing : U.mediumSpacing
            compare(row.padding, padding)
            compare(row.topPadding, padding)
            compare(row.bottomPadding, padding)
            compare(row.leftPadding, padding + Math.round(U.smallSpacing / 2))
            compare(row.rightPadding, padding + Math.round(U.smallSpacing / 2))
            compare(row.spacing, data.tablet ? U.largeSpacing * 2 : U.smallSpacing)
            compare(row.icon.width, data.tablet ? U.iconSizes.smallMedium : U.iconSizes.sizeForLabels)
            compare(row.icon.height, row.icon.width)
            // Switching back follows at once.
            Tavinoro.Settings.tabletMode = !data.tablet
            compare(row.padding, data.tablet ? U.mediumSpacing : U.largeSpacing)
        }

        function test_hoverDisabledOnMobile() {
            const row = createTemporaryObject(looseRow, root)
            verify(row.hoverEnabled)
            Tavinoro.Settings.isMobile = true
            verify(!row.hoverEnabled)
        }

        function test_labelAndIconVisibility_data() {
            return [
                { tag: "both", text: "Row", iconName: "document-open", display: T.AbstractButton.TextBesideIcon, label: true, icon: true },
                { tag: "emptyText", text: "", iconName: "document-open", display: T.AbstractButton.TextBesideIcon, label: false, icon: true },
                { tag: "iconOnly", text: "Row", iconName: "document-open", display: T.AbstractButton.IconOnly, label: false, icon: true },
                { tag: "noIcon", text: "Row", iconName: "", display: T.AbstractButton.TextBesideIcon, label: true, icon: false },
            ]
        }

        function test_labelAndIconVisibility(data) {
            const row = createTemporaryObject(looseRow, root, { text: data.text, "icon.name": data.iconName, display: data.display })
            const content = row.contentItem
            compare(content.labelItem.visible, data.label)
            compare(content.iconItem.visible, data.icon)
            if (data.icon)
                compare(content.iconItem.source, data.iconName)
            if (!data.icon) {
                waitForRendering(row)
                compare(content.labelItem.mapToItem(row, 0, 0).x, row.leftPadding)
            }
        }

        function test_iconSourceWhenNoName() {
            const row = createTemporaryObject(looseRow, root, { "icon.name": "", "icon.source": "file:///tmp/picture.png" })
            verify(row.contentItem.iconItem.visible)
            compare(String(row.contentItem.iconItem.source), "file:///tmp/picture.png")
            row.icon.name = "document-save"
            compare(row.contentItem.iconItem.source, "document-save")
        }

        function test_iconCellFollowsIconSize() {
            const row = createTemporaryObject(looseRow, root, { "icon.width": 32, "icon.height": 16 })
            waitForRendering(row)
            compare(row.contentItem.iconItem.width, 32)
            compare(row.contentItem.iconItem.height, 16)
        }

        function test_disabledTextColor() {
            const row = createTemporaryObject(looseRow, root)
            const label = row.contentItem.labelItem
            compare(label.color, label.Tavinoro.Theme.textColor)
            row.enabled = false
            compare(label.color, label.Tavinoro.Theme.disabledTextColor)
        }

        function test_labelTrailingPadding_data() {
            return [
                { tag: "unmirrored", mirrored: false },
                { tag: "mirrored", mirrored: true },
            ]
        }

        function test_labelTrailingPadding(data) {
            const row = createTemporaryObject(looseRow, root)
            row.LayoutMirroring.enabled = data.mirrored
            compare(row.mirrored, data.mirrored)
            const label = row.contentItem.labelItem
            const trailing = (row.indicator ? row.indicator.width : 0) + row.spacing
            compare(label.leftPadding, data.mirrored ? trailing : 0)
            compare(label.rightPadding, data.mirrored ? 0 : trailing)
            verify(label.Accessible.ignored)
        }

        // Under layout mirroring both lines start at the row's right edge, as its icon does.
        function test_subtitleFollowsMirroring_data() {
            return [
                { tag: "title", text: content => content.labelItem },
                { tag: "title, mirrored", text: content => content.labelItem, mirrored: true },
                { tag: "subtitle", text: content => content.subtitleItem },
                { tag: "subtitle, mirrored", text: content => content.subtitleItem, mirrored: true },
            ]
        }

        function test_subtitleFollowsMirroring(data) {
            const row = createTemporaryObject(subtitleRow, root)
            row.LayoutMirroring.childrenInherit = true
            row.LayoutMirroring.enabled = !!data.mirrored
            compare(row.mirrored, !!data.mirrored)
            compare(data.text(row.contentItem).effectiveHorizontalAlignment,
                    data.mirrored ? Text.AlignRight : Text.AlignLeft)
        }

        function test_subtitleContent() {
            const row = createTemporaryObject(subtitleRow, root)
            const content = row.contentItem
            compare(row.icon.width, Tavinoro.Units.iconSizes.large)
            compare(row.Accessible.description, "Subtitle")
            verify(content.subtitleItem.visible)
            compare(content.subtitleItem.opacity, 0.7)
            compare(content.subtitleItem.font.pointSize, content.Tavinoro.Theme.smallFont.pointSize)
            compare(content.labelItem.Layout.alignment, Qt.AlignLeft | Qt.AlignBottom)
            content.bold = true
            compare(content.subtitleItem.opacity, 0.9)
            row.subtitleText = ""
            verify(!content.subtitleItem.visible)
            compare(content.labelItem.Layout.alignment, Qt.AlignLeft | Qt.AlignVCenter)
            compare(row.Accessible.description, "")
        }

        function test_plainButtonSpacing() {
            const button = createTemporaryObject(plainButton, root)
            compare(button.contentItem.spacing, Tavinoro.Units.mediumSpacing)
        }

        function test_followsThemeChanges() {
            const row = createTemporaryObject(looseRow, root)
            row.highlighted = true
            const before = String(row.background.color)
            Tavinoro.ColorScheme.setColor(Tavinoro.Theme.Window, "highlightColor", "#ff0000")
            const theme = row.background.Tavinoro.Theme
            compare(row.background.color, tint(theme.backgroundColor, "#ff0000", 0.3))
            verify(String(row.background.color) !== before)
            Tavinoro.ColorScheme.reset()
        }
    }
}
