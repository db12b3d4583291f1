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
    property T.AbstractButton indicator: null
    property bool indicatorAtEnd: false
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

    // The line spans the row, so that a long text wraps within it.
    RowLayout {
        Layout.fillWidth: true
        spacing: 0

        FormItemSlot {
            gap: root.leadingPadding
            contentItem: root.leading
        }

        // Without a label the indicator control is as large as its bare indicator.
        FormItemSlot {
            gap: FormCardUnits.horizontalSpacing
            contentItem: root.indicatorAtEnd ? null : root.indicator
            itemWidth: item ? root.indicator.implicitIndicatorWidth : 0
            itemHeight: item ? root.indicator.implicitIndicatorHeight : 0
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

        FormItemSlot {
            atEnd: true
            gap: FormCardUnits.horizontalSpacing
            contentItem: root.indicatorAtEnd ? root.indicator : null
            itemWidth: item ? root.indicator.implicitIndicatorWidth : 0
            itemHeight: item ? root.indicator.implicitIndicatorHeight : 0
        }

        FormItemSlot {
            atEnd: true
            gap: root.trailingPadding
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
}
