import QtQuick
import QtQuick.Templates as T
import org.ovo.velmora.components
import "common"

// A question with two answers and the offer not to ask again, its Yes button focused.
Scene {
    width: 640
    height: 400

    function prepare() {
        dialog.open()
        dialog.standardButton(T.Dialog.Yes).forceActiveFocus(Qt.TabFocusReason)
    }

    MessageDialog {
        id: dialog

        dialogType: MessageDialog.Warning
        title: "Replace the file?"
        subtitle: "A file named \u201creport.odt\u201d exists already. Replacing it overwrites its contents."
        standardButtons: T.Dialog.Yes | T.Dialog.No
        dontShowAgainName: "render scene question"
    }
}
