import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl

// A full-width, square row for items that can be unread: a bar at its left edge while unread
// and a separator under every row but the last.
T.ItemDelegate {
    id: control

    required property int index
    required property bool unread
    property ListView listView: ListView.view as ListView
    // Outside a list there is no last row to leave out.
    readonly property bool showSeparator: listView ? index !== listView.count - 1 : false

    width: listView ? listView.width : implicitWidth
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            Math.max(implicitContentWidth, implicitIndicatorWidth) + leftPadding + rightPadding)
    implicitHeight: Math.max(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                      Math.max(implicitContentHeight, implicitIndicatorHeight) + topPadding + bottomPadding),
                             Tavinoro.Units.gridUnit * 2)

    padding: Tavinoro.Units.largeSpacing

    icon.width: __subtitleContent ? Tavinoro.Units.iconSizes.large : Tavinoro.Units.iconSizes.medium
    icon.height: __subtitleContent ? Tavinoro.Units.iconSizes.large : Tavinoro.Units.iconSizes.medium

    highlighted: ListView.isCurrentItem
    hoverEnabled: !Tavinoro.Settings.isMobile

    contentItem: DefaultContentItem {
        itemDelegate: control
    }

    background: Rectangle {
        color: control.__backgroundColor

        Rectangle {
            y: 1
            width: 4
            height: parent.height - 2
            color: control.Tavinoro.Theme.highlightColor
            visible: control.unread
        }

        Tavinoro.Separator {
            x: control.leftPadding
            y: parent.height - height
            width: parent.width - control.leftPadding - control.rightPadding
            opacity: 0.5
            visible: control.showSeparator && !control.hovered
        }
    }

    readonly property Impl.RowContentLayout __content: contentItem as Impl.RowContentLayout
    readonly property bool __subtitleContent: __content ? __content.__subtitle : false
    readonly property color __backgroundColor: Impl.RowColors.tint(Tavinoro.Theme.backgroundColor,
                                                                   Tavinoro.Theme.highlightColor,
                                                                   Tavinoro.Theme.textColor,
                                                                   highlighted || checked || down || visualFocus,
                                                                   hovered)
}
