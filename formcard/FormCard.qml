import QtQuick
import QtQuick.Layouts
import org.ovo.velmora.formcard

// A bordered, shadowed surface in the View colours that stacks form rows. Given more width
// than maximumWidth it stands centred at that width with rounded corners; otherwise it runs
// from edge to edge, its side borders just outside.
CardBase {
    id: root

    // The rows, in order; they stack without spacing.
    default property alias delegates: internalColumn.data

    implicitHeight: topPadding + bottomPadding + internalColumn.implicitHeight + surface.borderWidth * 2

    CardSurface {
        id: surface

        readonly property real __sideMargin: root.cardWidthRestricted ? root.__restrictedMargin : -1

        anchors.fill: parent
        anchors.leftMargin: __sideMargin
        anchors.rightMargin: __sideMargin
        widthRestricted: root.cardWidthRestricted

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
