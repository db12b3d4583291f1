import QtQuick
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// A clickable form row: an optional leading item, an icon, a text of at most two lines, a
// description and an arrow at the end.
AbstractFormDelegate {
    property alias description: content.description
    readonly property alias descriptionItem: content.descriptionItem
    // Shown before the icon and the text while it is visible, then a gap of leadingPadding.
    property alias leading: content.leading
    property alias leadingPadding: content.leadingPadding
    // The arrow at the end: hide it, turn it, or give it a source of its own ("" shows none).
    readonly property alias trailingLogo: content.trailingLogo

    Accessible.role: Accessible.Button
    // The action when there is one, else the click. Qt 6.4's template gives the row back its
    // list-item role once accessibility is on, which has no press action of its own; it also
    // reports every trigger of the row's action as a click of the row, as for a pointer click.
    Accessible.onPressAction: content.press()

    contentItem: Impl.FormButtonContent { id: content } // qmllint disable deferred-property-id
}
