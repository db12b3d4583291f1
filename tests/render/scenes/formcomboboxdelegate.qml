import QtQuick
import org.ovo.velmora.formcard
import "common"

// Combo box rows in the drop-down and the dialog forms, with a description and disabled.
Scene {
    height: 520
    forms: ["mobile"]

    FormCard {
        FormComboBoxDelegate {
            text: "Drop-down"
            model: ["Inbox", "Calendar", "Contacts"]
            displayMode: FormComboBoxDelegate.ComboBox
        }
        FormComboBoxDelegate {
            text: "Dialog"
            description: "Opens a list of the entries"
            model: ["Inbox", "Calendar", "Contacts"]
            displayMode: FormComboBoxDelegate.Dialog
        }
        FormComboBoxDelegate {
            text: "Disabled"
            model: ["Inbox", "Calendar", "Contacts"]
            displayMode: FormComboBoxDelegate.Dialog
            enabled: false
        }
    }
}
