import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.velmora.formcard
import "common"

// Check rows with a partly checked box, and rows with leading and trailing items.
Scene {
    height: 360

    FormCard {
        FormCheckDelegate {
            text: "Partly checked"
            tristate: true
            checkState: Qt.PartiallyChecked
        }
        FormCheckDelegate {
            text: "Leading and trailing"
            leading: QQC2.BusyIndicator {
                running: false
            }
            trailing: QQC2.Button {
                text: "More"
            }
        }
        FormSwitchDelegate {
            text: "Trailing at the end"
            trailing: QQC2.Button {
                text: "More"
            }
        }
        FormRadioSelectorDelegate {
            actions: [
                QQC2.Action { text: "One" },
                QQC2.Action { text: "Two" },
                QQC2.Action { text: "Three" }
            ]
        }
    }
}
