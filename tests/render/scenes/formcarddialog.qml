import QtQuick
import QtQuick.Templates as T
import org.ovo.velmora.formcard
import "common"

Scene {
    width: 640
    height: 420

    function prepare() {
        dialog.open()
    }

    FormCardDialog {
        id: dialog

        title: "Connect to the printer"
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel

        FormTextDelegate {
            text: "Printer"
            description: "Office, second floor"
        }
        FormDelegateSeparator {}
        FormButtonDelegate {
            text: "Choose another"
            icon.name: "document-print"
        }
    }
}
