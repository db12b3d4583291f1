import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard as FormCard

GalleryPage {
    id: root

    title: "Form settings"

    QQC2.Label {
        Layout.fillWidth: true
        text: "A settings page of choice and input rows: check boxes, radio buttons, switches, a "
              + "segmented choice, text, numbers, a list, a colour and an icon."
        wrapMode: Text.WordWrap
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Tavinoro.Units.gridUnit * 60

        FormCard.FormCardPage {
            anchors.fill: parent
            title: "Settings"

            FormCard.FormHeader {
                title: "Notifications"
            }

            FormCard.FormCard {
                FormCard.FormSwitchDelegate {
                    text: "Show notifications"
                    description: "Banners for new messages and reminders"
                    checked: true
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormCheckDelegate {
                    text: "Play a sound"
                    checked: true
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormCheckDelegate {
                    icon.name: "mail-unread"
                    text: "Count unread mail"
                    description: "Partly on: only for the inbox"
                    tristate: true
                    checkState: Qt.PartiallyChecked
                }
            }

            FormCard.FormHeader {
                title: "Appearance"
            }

            FormCard.FormCard {
                FormCard.FormRadioDelegate {
                    text: "Follow the system"
                    checked: true
                }
                FormCard.FormRadioDelegate {
                    text: "Light"
                }
                FormCard.FormRadioDelegate {
                    text: "Dark"
                    description: "Easier on the eyes at night"
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormRadioSelectorDelegate {
                    consistentWidth: true
                    actions: [
                        QQC2.Action { text: "Small" },
                        QQC2.Action { text: "Medium" },
                        QQC2.Action { text: "Large" }
                    ]
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormColorDelegate {
                    color: "#3daee9"
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormIconDelegate {}
            }

            FormCard.FormHeader {
                title: "Account"
            }

            FormCard.FormCard {
                FormCard.FormTextFieldDelegate {
                    label: "Display name"
                    text: "Ada"
                    maximumLength: 20
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormTextFieldDelegate {
                    label: "Server"
                    placeholderText: "mail.example.org"
                    statusMessage: "The server did not answer"
                    status: Tavinoro.MessageType.Error
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormTextAreaDelegate {
                    label: "Signature"
                    text: "Sent from my desk"
                    maximumLength: 40
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormSpinBoxDelegate {
                    label: "Check for mail every (minutes)"
                    value: 15
                    from: 1
                    to: 120
                }
                FormCard.FormDelegateSeparator {}
                FormCard.FormComboBoxDelegate {
                    text: "Start page"
                    description: "Shown when the application opens"
                    model: ["Inbox", "Calendar", "Contacts"]
                }
            }
        }
    }
}
