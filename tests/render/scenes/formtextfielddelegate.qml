import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard
import "common"

// Text field and text area rows: plain, counted, at the limit, with a message, disabled, with
// a trailing button.
Scene {
    height: 900
    forms: ["mobile"]

    FormCard {
        FormTextFieldDelegate {
            label: "Plain"
            placeholderText: "Type here"
        }
        FormTextFieldDelegate {
            label: "Counted"
            text: "Ada"
            maximumLength: 10
        }
        FormTextFieldDelegate {
            label: "At the limit"
            text: "abcdefghij"
            maximumLength: 10
        }
        FormTextFieldDelegate {
            label: "With a message"
            statusMessage: "This name is taken"
            status: Tavinoro.MessageType.Error
        }
        FormTextFieldDelegate {
            label: "Disabled"
            text: "Greyed out"
            enabled: false
        }
        FormTextFieldDelegate {
            label: "With a trailing button"
            trailing: QQC2.Button {
                text: "Check"
            }
        }
        FormTextAreaDelegate {
            label: "Over the limit"
            text: "A text that is longer than its limit"
            maximumLength: 20
        }
        FormTextAreaDelegate {
            label: "Notes"
            text: "A first line\nand a second"
            statusMessage: "Saved"
            status: Tavinoro.MessageType.Positive
        }
    }
}
