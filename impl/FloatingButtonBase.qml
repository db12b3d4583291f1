import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// What a floating button and each half of a double floating button share: an icon-only button
// whose margins add clickable room around the same visible shape. An action's icon, taken on
// as the button's own, shows like one set directly; an unset one lays out at the medium size.
T.RoundButton {
    id: control

    // Extra clickable area around the visible shape, per side.
    property real margins: 0
    property real topMargin: margins
    property real leftMargin: margins
    property real rightMargin: margins
    property real bottomMargin: margins

    readonly property size __effectiveIconSize: Qt.size(icon.width > 0 ? icon.width : Tavinoro.Units.iconSizes.medium,
                                                        icon.height > 0 ? icon.height : Tavinoro.Units.iconSizes.medium)

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    topPadding: padding + topMargin
    leftPadding: padding + leftMargin
    rightPadding: padding + rightMargin
    bottomPadding: padding + bottomMargin
    topInset: topMargin
    leftInset: leftMargin
    rightInset: rightMargin
    bottomInset: bottomMargin

    contentItem: Item {
        implicitWidth: control.__effectiveIconSize.width
        implicitHeight: control.__effectiveIconSize.height

        Tavinoro.Icon {
            anchors.fill: parent
            source: control.icon.name !== "" ? control.icon.name : control.icon.source
            color: control.icon.color
        }
    }
}
