import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// A bordered, shadowed surface in the View colours that stacks form rows. Given more width
// than maximumWidth it stands centred at that width with rounded corners; otherwise it runs
// from edge to edge, its side borders just outside.
Item {
    id: root

    // The rows, in order; they stack without spacing.
    default property alias delegates: internalColumn.data
    property real maximumWidth: Tavinoro.Units.gridUnit * 30

    property real padding: 0
    property real verticalPadding: padding
    property real horizontalPadding: padding
    property real topPadding: verticalPadding
    property real bottomPadding: verticalPadding
    property real leftPadding: horizontalPadding
    property real rightPadding: horizontalPadding

    readonly property bool cardWidthRestricted: root.width > root.maximumWidth

    Tavinoro.Theme.colorSet: Tavinoro.Theme.View
    Tavinoro.Theme.inherit: false

    Layout.fillWidth: true
    implicitHeight: topPadding + bottomPadding + internalColumn.implicitHeight + surface.borderWidth * 2

    Tavinoro.ShadowedRectangle {
        id: surface

        readonly property real borderWidth: 1
        // A transparent background reads as light, whatever its channels say.
        readonly property bool isDarkColor: Tavinoro.Theme.backgroundColor.a > 0
                                            && getDarkness(Tavinoro.Theme.backgroundColor) >= 0.4
        readonly property real __sideMargin: root.cardWidthRestricted
                                             ? Math.round((root.width - root.maximumWidth) / 2) : -1

        function getDarkness(background: color): real {
            return 1 - Tavinoro.ColorUtils.grayForColor(background)
        }

        anchors.fill: parent
        anchors.leftMargin: __sideMargin
        anchors.rightMargin: __sideMargin

        color: Tavinoro.Theme.backgroundColor
        radius: root.cardWidthRestricted ? Tavinoro.Units.cornerRadius : 0
        border.width: borderWidth
        border.color: isDarkColor ? Qt.darker(Tavinoro.Theme.backgroundColor, 1.2)
                                  : Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor,
                                                                            Tavinoro.Theme.textColor, 0.15)
        shadow.size: isDarkColor ? Tavinoro.Units.smallSpacing : Tavinoro.Units.largeSpacing
        shadow.color: Qt.alpha(Tavinoro.Theme.textColor, 0.10)

        ColumnLayout {
            id: internalColumn

            // Row backgrounds read this from their parent to round the outer corners.
            readonly property bool _roundCorners: root.cardWidthRestricted

            anchors.fill: parent
            anchors.leftMargin: root.leftPadding + surface.borderWidth
            anchors.rightMargin: root.rightPadding + surface.borderWidth
            anchors.topMargin: root.topPadding + surface.borderWidth
            anchors.bottomMargin: root.bottomPadding + surface.borderWidth
            spacing: 0
        }
    }
}
