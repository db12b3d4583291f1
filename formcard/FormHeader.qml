import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// The title of a section of form cards, lined up with the card below it, with buttons for
// its actions and room for items of the caller's at its end.
Item {
    id: root

    property alias title: label.text
    // Items after the action buttons, at the end of the row.
    property alias trailing: header.children
    property real maximumWidth: Tavinoro.Units.gridUnit * 30
    // One tool button per action that is not null, whatever the action's own visibility.
    property list<T.Action> actions

    property real topPadding: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
    property real bottomPadding: Tavinoro.Units.smallSpacing
    property real leftPadding: cardWidthRestricted ? Tavinoro.Units.smallSpacing
                                                   : Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
    property real rightPadding: cardWidthRestricted ? Tavinoro.Units.smallSpacing
                                                    : Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing

    readonly property bool cardWidthRestricted: root.width > root.maximumWidth

    Tavinoro.Theme.colorSet: Tavinoro.Theme.View
    Tavinoro.Theme.inherit: false

    Layout.fillWidth: true
    implicitWidth: header.implicitWidth
    implicitHeight: header.implicitHeight

    RowLayout {
        id: header

        // The same side margins as a restricted card of this width.
        readonly property real __sideMargin: root.cardWidthRestricted
                                             ? Math.round((root.width - root.maximumWidth) / 2) : 0

        anchors.fill: parent
        anchors.leftMargin: __sideMargin
        anchors.rightMargin: __sideMargin
        spacing: Tavinoro.Units.smallSpacing

        QQC2.Label {
            id: label

            Layout.fillWidth: true
            topPadding: root.topPadding
            bottomPadding: root.bottomPadding
            leftPadding: root.leftPadding
            rightPadding: root.rightPadding
            font.weight: Font.DemiBold
            // Set, so that it mirrors with the layout instead of following the text.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.WordWrap
            Accessible.role: Accessible.Heading
        }

        Repeater {
            // Null entries get no button: a delegate would watch a null object.
            model: Array.from(root.actions).filter(action => action !== null)

            delegate: QQC2.ToolButton {
                required property T.Action modelData

                action: modelData
            }
        }
    }
}
