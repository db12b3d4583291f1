import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

T.ItemDelegate {
    id: control

    // The ListView / GridView attached objects; set them when the row is not the view's
    // direct delegate.
    property var listView: ListView
    property var gridView: GridView
    // Hover as far as tinting goes, for drags over the row.
    property bool dropAreaHovered: false

    width: __list ? __list.width : __grid ? __grid.cellWidth : implicitWidth
    height: __grid ? __grid.cellHeight : implicitHeight
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding,
                            implicitIndicatorWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding,
                             implicitIndicatorHeight + topPadding + bottomPadding,
                             Tavinoro.Units.gridUnit * 2)

    padding: Tavinoro.Settings.tabletMode ? Tavinoro.Units.largeSpacing : Tavinoro.Units.mediumSpacing
    horizontalPadding: padding + Math.round(Tavinoro.Units.smallSpacing / 2)
    spacing: Tavinoro.Settings.tabletMode ? Tavinoro.Units.largeSpacing * 2 : Tavinoro.Units.smallSpacing

    leftInset: Tavinoro.Units.smallSpacing
    rightInset: Tavinoro.Units.smallSpacing
    topInset: __index === 0 && __list && __list.topMargin === 0
              ? Tavinoro.Units.smallSpacing : Math.round(Tavinoro.Units.smallSpacing / 2)
    bottomInset: __index >= 0 && __list && __index === __list.count - 1 && __list.bottomMargin === 0
                 ? Tavinoro.Units.smallSpacing : Math.round(Tavinoro.Units.smallSpacing / 2)

    icon.width: __subtitleContent ? Tavinoro.Units.iconSizes.large
              : Tavinoro.Settings.tabletMode ? Tavinoro.Units.iconSizes.smallMedium : Tavinoro.Units.iconSizes.sizeForLabels
    icon.height: __subtitleContent ? Tavinoro.Units.iconSizes.large
               : Tavinoro.Settings.tabletMode ? Tavinoro.Units.iconSizes.smallMedium : Tavinoro.Units.iconSizes.sizeForLabels

    highlighted: !!(listView && listView.isCurrentItem) || !!(gridView && gridView.isCurrentItem)
    hoverEnabled: !Tavinoro.Settings.isMobile

    contentItem: DefaultContentItem {
        itemDelegate: control
    }

    background: Rectangle {
        radius: Tavinoro.Units.cornerRadius
        color: control.__backgroundColor
        border.width: control.visualFocus || control.activeFocus ? 1 : 0
        border.color: control.Tavinoro.Theme.highlightColor
    }

    // The untyped attached objects are read once here, so that the bindings above compile.
    readonly property ListView __list: listView ? listView.view : null
    readonly property GridView __grid: gridView ? gridView.view : null
    // Users opt into the first/last row insets by declaring a required index property,
    // which this type itself does not have.
    readonly property int __index: "index" in control ? control["index"] : -1 // qmllint disable type
    readonly property bool __subtitleContent: contentItem instanceof SubtitleContentItem
    readonly property color __backgroundColor: __backgroundFor(highlighted || checked || down || visualFocus,
                                                                hovered || dropAreaHovered)

    function __backgroundFor(emphasized: bool, hover: bool): color {
        const theme = Tavinoro.Theme
        if (emphasized) {
            const highlight = Tavinoro.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.highlightColor, 0.3)
            if (hover)
                return Tavinoro.ColorUtils.tintWithAlpha(highlight, theme.textColor, 0.10)
            return highlight.valid ? highlight : "transparent"
        }
        return hover ? Tavinoro.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.textColor, 0.10) : "transparent"
    }
}
