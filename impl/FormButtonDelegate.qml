import QtQuick
import org.ovo.velmora.impl

// The clickable form row as the pages of the convergent context menu show their entries: the
// content of the form-card module's button row, and what the pages set of it.
AbstractFormDelegate {
    property alias leading: content.leading
    readonly property alias trailingLogo: content.trailingLogo

    Accessible.role: Accessible.Button
    Accessible.onPressAction: content.press()

    contentItem: FormButtonContent { id: content } // qmllint disable deferred-property-id
}
