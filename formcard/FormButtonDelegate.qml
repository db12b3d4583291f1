import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

// A clickable form row: an optional leading item, an icon, a text of at most two lines, a
// description and an arrow at the end.
AbstractFormDelegate {
    id: root

    property string description
    property alias descriptionItem: internalDescriptionItem
    // Shown before the icon and the text while it is visible, then a gap of leadingPadding.
    property var leading: null
    property real leadingPadding: Tavinoro.Units.largeSpacing
    // The arrow at the end: hide it, turn it, or give it a source of its own ("" shows none).
    readonly property alias trailingLogo: formArrow

    // `leading` as an item, so that the bindings on it compile.
    readonly property Item __leadingItem: leading instanceof Item ? leading : null

    Accessible.role: Accessible.Button
    // The action when there is one, else the click. Qt 6.4's template gives the row back its
    // list-item role once accessibility is on, which has no press action of its own; it also
    // reports every trigger of the row's action as a click of the row, as for a pointer click.
    Accessible.onPressAction: {
        if (root.action)
            root.action.trigger(root)
        else
            root.clicked()
    }

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 0

        // Always in the layout: its visibility would hide the leading item, whose own flag
        // decides here.
        ContentItemLoader {
            readonly property bool __shown: root.__leadingItem !== null && root.__leadingItem.visible

            implicitWidth: __shown ? root.__leadingItem.implicitWidth : 0
            implicitHeight: __shown ? root.__leadingItem.implicitHeight : 0
            Layout.rightMargin: __shown ? root.leadingPadding : 0
            contentItem: root.leading
        }

        Tavinoro.Icon {
            visible: root.icon.name !== ""
            source: root.icon.name
            color: root.icon.color
            implicitWidth: root.icon.width
            implicitHeight: root.icon.height
            Layout.rightMargin: FormCardUnits.horizontalSpacing
        }

        // Plain texts in the row's font and colours: a styled label costs half as much again
        // in every row.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            Text {
                Layout.fillWidth: true
                text: root.text
                font: root.font
                wrapMode: Text.Wrap
                maximumLineCount: 2
                elide: Text.ElideRight
                color: root.enabled ? root.Tavinoro.Theme.textColor : root.Tavinoro.Theme.disabledTextColor
                Accessible.ignored: true
            }

            Text {
                id: internalDescriptionItem

                Layout.fillWidth: true
                text: root.description
                font: root.font
                color: root.Tavinoro.Theme.disabledTextColor
                wrapMode: Text.Wrap
                visible: text !== ""
                Accessible.ignored: !visible
            }
        }

        FormArrow {
            id: formArrow

            Layout.leftMargin: Tavinoro.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            direction: Qt.RightArrow
            visible: root.background ? root.background.visible : true
        }
    }
}
