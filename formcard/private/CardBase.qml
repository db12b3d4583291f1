import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// What the cards of a page share: their paddings and their width rule. Given more width than
// maximumWidth a card stands centred at that width, otherwise it runs from edge to edge.
Item {
    id: root

    property real maximumWidth: Tavinoro.Units.gridUnit * 30

    property real padding: 0
    property real verticalPadding: padding
    property real horizontalPadding: padding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding

    readonly property bool cardWidthRestricted: root.width > root.maximumWidth
    // Each side's margin to the centred width, 0 while the card runs from edge to edge.
    readonly property real __restrictedMargin: cardWidthRestricted ? Math.round((width - maximumWidth) / 2) : 0

    Tavinoro.Theme.colorSet: Tavinoro.Theme.View
    Tavinoro.Theme.inherit: false

    Layout.fillWidth: true
}
