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

    width: listView.view ? listView.view.width
                         : gridView.view ? gridView.view.cellWidth : implicitWidth
    height: gridView.view ? gridView.view.cellHeight : implicitHeight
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
    topInset: __index === 0 && listView.view && listView.view.topMargin === 0
              ? Tavinoro.Units.smallSpacing : Math.round(Tavinoro.Units.smallSpacing / 2)
    bottomInset: __index >= 0 && listView.view && __index === listView.view.count - 1
                 && listView.view.bottomMargin === 0
                 ? Tavinoro.Units.smallSpacing : Math.round(Tavinoro.Units.smallSpacing / 2)

    icon.width: __iconSize
    icon.height: __iconSize

    highlighted: listView.isCurrentItem || gridView.isCurrentItem
    hoverEnabled: !Tavinoro.Settings.isMobile

    Accessible.description: contentItem instanceof SubtitleContentItem ? contentItem.subtitle : ""

    contentItem: DefaultContentItem {
        itemDelegate: control
    }

    background: Rectangle {
        radius: Tavinoro.Units.cornerRadius
        color: control.__backgroundColor
        border.width: control.visualFocus || control.activeFocus ? 1 : 0
        border.color: Tavinoro.Theme.highlightColor
    }

    // Users opt into the first/last row insets by declaring a required index property,
    // which this type itself does not have.
    readonly property int __index: "index" in control ? control["index"] : -1 // qmllint disable type
    readonly property bool __hover: hovered || dropAreaHovered
    readonly property int __iconSize: contentItem instanceof SubtitleContentItem ? Tavinoro.Units.iconSizes.large
                                    : Tavinoro.Settings.tabletMode ? Tavinoro.Units.iconSizes.smallMedium
                                                                   : Tavinoro.Units.iconSizes.sizeForLabels
    readonly property color __backgroundColor: {
        if (highlighted || checked || down || visualFocus) {
            const highlight = Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.backgroundColor,
                                                               Tavinoro.Theme.highlightColor, 0.3)
            if (__hover)
                return Tavinoro.ColorUtils.tintWithAlpha(highlight, Tavinoro.Theme.textColor, 0.10)
            return highlight.valid ? highlight : "transparent"
        }
        return __hover ? Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.backgroundColor,
                                                          Tavinoro.Theme.textColor, 0.10)
                       : "transparent"
    }
}
