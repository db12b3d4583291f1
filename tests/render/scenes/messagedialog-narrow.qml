import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.velmora.components
import "common"

// In a narrow window the buttons stack under the text; extra content joins the text.
Scene {
    width: 320
    height: 480

    function prepare() {
        dialog.open()
    }

    MessageDialog {
        id: dialog

        dialogType: MessageDialog.Success
        subtitle: "The document was saved."
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel

        QQC2.Label {
            text: "Extra content"
        }
    }
}
