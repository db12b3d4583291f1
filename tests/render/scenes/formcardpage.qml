import QtQuick
import QtQuick.Layouts
import org.ovo.velmora.formcard
import "common"

// A page of cards, scrolling when they do not fit: here they do not.
Scene {
    height: 480

    FormCardPage {
        Layout.fillWidth: true
        Layout.preferredHeight: 440
        title: "Settings"

        FormHeader {
            title: "Account"
        }
        FormCard {
            FormButtonDelegate {
                text: "Profile"
                icon.name: "user-identity"
            }
            FormDelegateSeparator {}
            FormButtonDelegate {
                text: "Password"
                icon.name: "lock"
            }
        }
        FormHeader {
            title: "Devices"
        }
        FormCard {
            Repeater {
                model: ["Laptop", "Phone", "Tablet", "Watch", "Printer", "Television"]
                FormTextDelegate {
                    required property string modelData
                    text: modelData
                }
            }
        }
    }
}
