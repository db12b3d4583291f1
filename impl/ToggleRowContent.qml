import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl

// The content of the check, radio and switch rows: leading item, indicator, icon, text,
// description and trailing item. The indicator stands at the start, with the description under
// the whole line, or at the end, centred against text and description together.
ColumnLayout {
    id: root

    // The indicator control the row shows its state in; it hands the row what the user does on it.
    // Without a label it is as large as its bare indicator.
    property T.AbstractButton indicator: null
    property bool indicatorAtEnd: false
    // Whether the line of indicator, icon and text spans the row, or is as wide as its content.
    property bool fillLine: false
    property real iconGap: FormCardUnits.horizontalSpacing
    property bool textAccessible: false
    property bool descriptionAccessible: true

    property string description
    readonly property alias descriptionItem: belowDescription
    // Shown whenever set, visible or not, each with its gap towards the middle of the row.
    property var leading: null
    property real leadingPadding: Tavinoro.Units.smallSpacing
    property var trailing: null
    property real trailingPadding: Tavinoro.Units.smallSpacing

    spacing: FormCardUnits.verticalSpacing

    ToggleIndicatorLink {
        control: root.row
        indicator: root.indicator
    }

    RowLayout {
        Layout.fillWidth: root.fillLine
        spacing: 0

        ContentItemLoader {
            readonly property bool __shown: root.__leadingItem !== null

            implicitWidth: __shown ? root.__leadingItem.implicitWidth : 0
            implicitHeight: __shown ? root.__leadingItem.implicitHeight : 0
            Layout.rightMargin: __shown ? root.leadingPadding : 0
            contentItem: root.leading
        }

        ContentItemLoader {
            readonly property bool __shown: !root.indicatorAtEnd && root.indicator !== null

            implicitWidth: __shown ? root.indicator.implicitIndicatorWidth : 0
            implicitHeight: __shown ? root.indicator.implicitIndicatorHeight : 0
            Layout.rightMargin: __shown ? FormCardUnits.horizontalSpacing : 0
            contentItem: root.indicatorAtEnd ? null : root.indicator
        }

        Tavinoro.Icon {
            // The row's icon is a value type: read it once, not once per binding.
            readonly property string __name: root.row.icon.name
            readonly property url __url: root.row.icon.source

            visible: __name !== "" || (__url + "") !== ""
            source: __name !== "" ? __name : __url
            color: root.row.icon.color
            implicitWidth: root.row.icon.width
            implicitHeight: root.row.icon.height
            Layout.rightMargin: root.iconGap
        }

        // Plain texts in the row's font and colours, as the other form rows draw theirs.
        ColumnLayout {
            Layout.fillWidth: true
            spacing: FormCardUnits.verticalSpacing

            FormCaption {
                row: root.row
                text: root.row.text
                Accessible.ignored: !root.textAccessible
            }

            Text {
                Layout.fillWidth: true
                text: root.indicatorAtEnd ? root.description : ""
                font: root.row.font
                color: root.row.Tavinoro.Theme.disabledTextColor
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                visible: text !== ""
                Accessible.ignored: !root.descriptionAccessible || !visible
            }
        }

        ContentItemLoader {
            readonly property bool __shown: root.indicatorAtEnd && root.indicator !== null

            implicitWidth: __shown ? root.indicator.implicitIndicatorWidth : 0
            implicitHeight: __shown ? root.indicator.implicitIndicatorHeight : 0
            Layout.leftMargin: __shown ? FormCardUnits.horizontalSpacing : 0
            contentItem: root.indicatorAtEnd ? root.indicator : null
        }

        ContentItemLoader {
            readonly property bool __shown: root.__trailingItem !== null

            implicitWidth: __shown ? root.__trailingItem.implicitWidth : 0
            implicitHeight: __shown ? root.__trailingItem.implicitHeight : 0
            Layout.leftMargin: __shown ? root.trailingPadding : 0
            contentItem: root.trailing
        }
    }

    Text {
        id: belowDescription

        Layout.fillWidth: true
        text: root.indicatorAtEnd ? "" : root.description
        font: root.row.font
        color: root.row.Tavinoro.Theme.disabledTextColor
        horizontalAlignment: Text.AlignLeft
        wrapMode: Text.Wrap
        visible: text !== ""
        Accessible.ignored: !root.descriptionAccessible || !visible
    }

    readonly property T.ItemDelegate row: parent as T.ItemDelegate
    // The two slots' items as items, so that the bindings on them compile.
    readonly property Item __leadingItem: leading as Item
    readonly property Item __trailingItem: trailing as Item
}
