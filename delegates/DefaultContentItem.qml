import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl

// A row's icon and label. The label takes the button's font by inheritance.
Impl.RowContentLayout {
    id: root

    required property T.AbstractButton itemDelegate
    readonly property alias labelItem: label
    readonly property alias iconItem: icon

    spacing: (itemDelegate as T.ItemDelegate) ? itemDelegate.spacing : Tavinoro.Units.mediumSpacing

    Tavinoro.Icon {
        id: icon

        // The layout takes the implicit size as preferred size and centres vertically.
        implicitWidth: root.itemDelegate.icon.width
        implicitHeight: root.itemDelegate.icon.height
        source: root.__iconName.length > 0 ? root.__iconName : root.__iconSource
        visible: root.__iconName.length > 0 || (root.__iconSource + "").length > 0
    }

    T.Label {
        id: label

        Layout.fillWidth: true
        Layout.alignment: Qt.AlignLeft
        leftPadding: root.itemDelegate.mirrored ? root.__trailingPadding : 0
        rightPadding: root.itemDelegate.mirrored ? 0 : root.__trailingPadding
        text: root.itemDelegate.text
        // Enabled exactly while the button it stands in is.
        color: enabled ? root.itemDelegate.Tavinoro.Theme.textColor : root.itemDelegate.Tavinoro.Theme.disabledTextColor
        horizontalAlignment: Text.AlignLeft
        verticalAlignment: Text.AlignVCenter
        elide: Text.ElideRight
        visible: root.itemDelegate.text.length > 0 && root.itemDelegate.display !== T.AbstractButton.IconOnly
        Accessible.ignored: true
    }

    // The button's icon is a value type: read it once, not once per binding.
    readonly property string __iconName: itemDelegate.icon.name
    readonly property url __iconSource: itemDelegate.icon.source
    readonly property real __trailingPadding: (itemDelegate.indicator ? itemDelegate.indicator.width : 0)
                                              + itemDelegate.spacing
}
