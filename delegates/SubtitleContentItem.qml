import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl

// A row's icon, title and a smaller subtitle line under it.
Impl.RowContentLayout {
    id: root

    required property T.ItemDelegate itemDelegate
    required property string subtitle
    property bool bold: false
    readonly property alias labelItem: label
    readonly property alias subtitleItem: subtitleLabel
    readonly property alias iconItem: icon

    spacing: (itemDelegate as T.ItemDelegate) ? itemDelegate.spacing : Tavinoro.Units.mediumSpacing
    __subtitle: true

    Tavinoro.Icon {
        id: icon

        Layout.alignment: Qt.AlignVCenter
        Layout.leftMargin: Tavinoro.Units.smallSpacing
        Layout.rightMargin: Tavinoro.Units.smallSpacing
        Layout.preferredWidth: root.itemDelegate.icon.width
        Layout.preferredHeight: root.itemDelegate.icon.height
        source: root.__iconName.length > 0 ? root.__iconName : root.__iconSource
        visible: root.__iconName.length > 0 || (root.__iconSource + "").length > 0
    }

    // The row carries the text for accessibility; the subtitle describes it.
    Binding {
        target: root.itemDelegate
        property: "Accessible.description"
        value: root.subtitle
    }

    Impl.RowContentColumn {
        Layout.fillWidth: true
        spacing: 0

        QQC2.Label {
            id: label

            Layout.fillWidth: true
            Layout.alignment: subtitleLabel.visible ? Qt.AlignLeft | Qt.AlignBottom : Qt.AlignLeft | Qt.AlignVCenter
            leftPadding: root.itemDelegate.mirrored ? root.__trailingPadding : 0
            rightPadding: root.itemDelegate.mirrored ? 0 : root.__trailingPadding
            text: root.itemDelegate.text
            font: root.itemDelegate.font
            color: root.__textColor
            // Set, so that it mirrors with the layout instead of following the text.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            visible: root.itemDelegate.text.length > 0
        }

        QQC2.Label {
            id: subtitleLabel

            Layout.fillWidth: true
            Layout.alignment: Qt.AlignLeft | Qt.AlignTop
            text: root.subtitle
            font: Tavinoro.Theme.smallFont
            color: root.__textColor
            opacity: root.bold ? 0.9 : 0.7
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            visible: root.subtitle.length > 0
        }
    }

    readonly property color __textColor: itemDelegate.enabled ? Tavinoro.Theme.textColor
                                                              : Tavinoro.Theme.disabledTextColor
    // The button's icon is a value type: read it once, not once per binding.
    readonly property string __iconName: itemDelegate.icon.name
    readonly property url __iconSource: itemDelegate.icon.source
    readonly property real __trailingPadding: (itemDelegate.indicator ? itemDelegate.indicator.width : 0)
                                              + itemDelegate.spacing
}
