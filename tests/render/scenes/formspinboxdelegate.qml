import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard
import "common"

// Spin box rows; on mobile with their step buttons.
Scene {
    height: 420
    forms: ["mobile"]

    FormCard {
        FormSpinBoxDelegate {
            label: "Count"
            value: 5
        }
        FormSpinBoxDelegate {
            label: "Distance"
            value: 12
            textFromValue: (value, locale) => value + " km"
        }
        FormSpinBoxDelegate {
            label: "With a message"
            statusMessage: "At most 99"
            status: Tavinoro.MessageType.Warning
        }
        FormSpinBoxDelegate {
            label: "Disabled"
            enabled: false
        }
    }
}
