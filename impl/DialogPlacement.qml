import QtQuick
import QtQuick.Templates as T

// Where the library's dialogs stand: in the overlay of the application's window, centred on
// whole pixels while either size changes. Without an application window there is no overlay
// to show them in.
QtObject {
    required property T.Popup dialog

    readonly property Item overlay: {
        const window = applicationWindow() // qmllint disable unqualified
        return window ? window.T.Overlay.overlay : null
    }
    // The size of the item the dialog stands in, 0 without one.
    readonly property real parentWidth: dialog.parent ? dialog.parent.width : 0
    readonly property real parentHeight: dialog.parent ? dialog.parent.height : 0
    readonly property real centredX: Math.round((parentWidth - dialog.width) / 2)
    readonly property real centredY: Math.round((parentHeight - dialog.height) / 2)
}
