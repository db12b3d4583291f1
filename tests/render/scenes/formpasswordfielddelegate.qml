import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard
import "common"

// Password rows: empty with a placeholder, focused, with a full counter, with the meter for
// poor, weak, good and excellent passwords, with a status message, and disabled.
Scene {
    height: 980
    focusItem: focused

    FormCard {
        FormPasswordFieldDelegate {
            label: "Empty"
            placeholderText: "Enter a password"
        }
        FormDelegateSeparator {}
        FormPasswordFieldDelegate {
            id: focused

            label: "Focused by Tab"
            text: "hunter2"
        }
        FormDelegateSeparator {}
        FormPasswordFieldDelegate {
            label: "Counter at its limit"
            maximumLength: 10
            text: "0123456789"
        }
        FormDelegateSeparator {}
        FormPasswordFieldDelegate {
            label: "Poor"
            showPasswordQuality: true
            text: "Summer2024!"
        }
        FormDelegateSeparator {}
        FormPasswordFieldDelegate {
            label: "Weak"
            showPasswordQuality: true
            text: "Tr0ub4dor&3"
        }
        FormDelegateSeparator {}
        FormPasswordFieldDelegate {
            label: "Good, with a counter"
            showPasswordQuality: true
            maximumLength: 40
            text: "blue kettle under 9 oaks"
        }
        FormDelegateSeparator {}
        FormPasswordFieldDelegate {
            label: "Excellent"
            showPasswordQuality: true
            text: "Nightly-Tram 42 to Ostkreuz; kT9#vQ2m"
        }
        FormDelegateSeparator {}
        FormPasswordFieldDelegate {
            label: "With a status message"
            text: "abc"
            status: Tavinoro.MessageType.Error
            statusMessage: "The passwords do not match."
        }
        FormDelegateSeparator {}
        FormPasswordFieldDelegate {
            label: "A caption long enough to wrap onto a second line of the row and then be cut off at the end of that line"
            enabled: false
            text: "disabled"
            showPasswordQuality: true
        }
    }
}
