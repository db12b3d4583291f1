import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.treeview as Tree

// A rounded row of a tree shown as a list over a YDescendantsProxyModel: the tree's
// indentation, lines and expander at the leading edge, background and content past them.
//
// Insets, paddings and the decoration's place all follow the row's mirroring, so the
// decoration always sits in the room the insets keep free, whatever the application's layout
// direction and whether or not LayoutMirroring is on.
RoundedItemDelegate {
    id: control

    required property int index
    required property int yDescendantLevel
    required property var yDescendantHasSiblings
    required property bool yDescendantExpandable
    required property bool yDescendantExpanded

    leftInset: mirrored ? 0 : __decorationRoom
    leftPadding: mirrored ? Tavinoro.Units.smallSpacing : __decorationRoom + Tavinoro.Units.smallSpacing
    rightInset: mirrored ? __decorationRoom + Tavinoro.Units.smallSpacing : Tavinoro.Units.smallSpacing
    rightPadding: mirrored ? __decorationRoom + Tavinoro.Units.smallSpacing * 2 : Tavinoro.Units.smallSpacing * 2

    Tree.TreeViewDecoration {
        id: decoration

        parentDelegate: control
        model: control.__list ? control.__list.model : null
        index: control.index
        yDescendantLevel: control.yDescendantLevel
        yDescendantHasSiblings: control.yDescendantHasSiblings
        yDescendantExpandable: control.yDescendantExpandable
        yDescendantExpanded: control.yDescendantExpanded
        z: 2
        x: control.mirrored ? control.width - width - control.padding : control.padding
        height: control.height
        // The decoration's own order (ancestor columns outside, expander inside) and its
        // connector follow the row, also where mirroring is set on the row alone.
        LayoutMirroring.enabled: control.mirrored
        LayoutMirroring.childrenInherit: true
    }

    readonly property real __decorationRoom: decoration.width + padding * 2
}
