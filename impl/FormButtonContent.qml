import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl

// The content of a form button row: an optional leading item, an icon, a text of at most two
// lines, a description and an arrow at the end. The row it is the content item of shows it.
RowLayout {
    id: root

    property string description
    readonly property alias descriptionItem: internalDescriptionItem
    // Shown before the icon and the text while it is visible, then a gap of leadingPadding.
    property var leading: null
    property real leadingPadding: Tavinoro.Units.largeSpacing
    // The arrow at the end: hide it, turn it, or give it a source of its own ("" shows none).
    readonly property alias trailingLogo: formArrow

    // The row's accessible press: its action when there is one, else its click.
    function press() {
        if (row.action)
            row.action.trigger(row)
        else
            row.clicked()
    }

    spacing: 0

    // Always in the layout: its visibility would hide the leading item, whose own flag decides
    // here.
    ContentItemLoader {
        readonly property bool __shown: root.__leadingItem !== null && root.__leadingItem.visible

        implicitWidth: __shown ? root.__leadingItem.implicitWidth : 0
        implicitHeight: __shown ? root.__leadingItem.implicitHeight : 0
        Layout.rightMargin: __shown ? root.leadingPadding : 0
        contentItem: root.leading
    }

    Tavinoro.Icon {
        visible: root.row.icon.name !== ""
        source: root.row.icon.name
        color: root.row.icon.color
        implicitWidth: root.row.icon.width
        implicitHeight: root.row.icon.height
        Layout.rightMargin: FormCardUnits.horizontalSpacing
    }

    // Plain texts in the row's font and colours: a styled label costs half as much again in
    // every row.
    ColumnLayout {
        Layout.fillWidth: true
        spacing: 0

        Text {
            Layout.fillWidth: true
            text: root.row.text
            font: root.row.font
            // Set, so that it mirrors with the layout instead of following the text.
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            maximumLineCount: 2
            elide: Text.ElideRight
            color: root.row.enabled ? root.row.Tavinoro.Theme.textColor : root.row.Tavinoro.Theme.disabledTextColor
            Accessible.ignored: true
        }

        Text {
            id: internalDescriptionItem

            Layout.fillWidth: true
            text: root.description
            font: root.row.font
            color: root.row.Tavinoro.Theme.disabledTextColor
            horizontalAlignment: Text.AlignLeft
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
        visible: root.row.background ? root.row.background.visible : true
    }

    readonly property T.ItemDelegate row: parent as T.ItemDelegate
    // `leading` as an item, so that the bindings on it compile.
    readonly property Item __leadingItem: leading instanceof Item ? leading : null
}
