import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// A rounded row with a radio button at its leading edge. Being current, pressed, focused or
// hovered tints it; being checked does not, the radio button shows that. Like the check row it
// toggles on every click: rows are made exclusive by putting them in an exclusive ButtonGroup.
//
// Qt 6.4 has no AbstractButton.click(): a click on the radio button toggles the row itself and
// emits the row's signals as a click on the row does.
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
    leftPadding: mirrored ? horizontalPadding : __indicatorRoom
    rightPadding: mirrored ? __indicatorRoom : horizontalPadding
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

    checkable: true
    highlighted: !!(listView && listView.isCurrentItem) || !!(gridView && gridView.isCurrentItem)
    hoverEnabled: !Tavinoro.Settings.isMobile

    indicator: QQC2.RadioButton {
        x: control.mirrored ? control.width - width - control.horizontalPadding
                            : control.horizontalPadding + Tavinoro.Units.smallSpacing
        y: control.topPadding + (control.availableHeight - height) / 2
        leftPadding: 0
        rightPadding: 0
        activeFocusOnTab: false
        Accessible.ignored: true
        // The row owns the state: the button only shows it and reports clicks.
        checkable: false
        checked: control.checked
        onClicked: control.__clickFromIndicator()
    }

    contentItem: DefaultContentItem {
        itemDelegate: control
    }

    background: Rectangle {
        radius: Tavinoro.Units.cornerRadius
        color: control.__backgroundColor
        border.width: control.visualFocus || control.activeFocus ? 1 : 0
        border.color: control.Tavinoro.Theme.highlightColor
    }

    readonly property ListView __list: listView ? listView.view : null
    readonly property GridView __grid: gridView ? gridView.view : null
    readonly property int __index: "index" in control ? control["index"] : -1 // qmllint disable type
    readonly property bool __subtitleContent: contentItem instanceof SubtitleContentItem
    readonly property real __indicatorRoom: horizontalPadding + implicitIndicatorWidth + spacing
                                            + Tavinoro.Units.smallSpacing
    readonly property color __backgroundColor: __backgroundFor(highlighted || down || visualFocus,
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

    // What a click on the row does once pressed and released, in the same order: the toggle,
    // then the action's signals (the row answers its triggered with clicked) or clicked itself.
    // The press was the indicator's, so the row emits neither pressed nor released.
    function __clickFromIndicator() {
        const wasChecked = checked
        if (checkable && !(wasChecked && __isCheckedOfExclusiveSet(T.ButtonGroup.group)))
            toggle()
        if (checked !== wasChecked)
            toggled()
        if (action && action.enabled) {
            if (action.checkable)
                action.toggled(control)
            action.triggered(control)
        } else {
            clicked()
        }
    }

    // As on a click, the checked row of an exclusive set stays checked. Only a group set through
    // the attached property is seen from the row, not one that lists the row in its buttons.
    // Untyped, so that it runs interpreted: Qt 6.4's compiled code misreads the group's members.
    function __isCheckedOfExclusiveSet(group) {
        if (group)
            return group.checkedButton === control
        return autoExclusive
    }
}
