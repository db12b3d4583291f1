import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard as FormCard

GalleryPage {
    id: root

    title: "Form cards"

    GalleryLabel {
        text: "A settings page: headers, cards of button and text rows, and notes between the cards. "
              + "Widen the window and the cards stand centred with rounded corners."
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.largeSpacing

        QQC2.Button {
            text: "Open a form-card dialog"
            onClicked: dialog.open()
        }

        QQC2.Label {
            id: answer
            text: "Last row clicked: none"
            opacity: 0.7
        }
    }

    // A settings page of its own, in a frame, so that its background shows.
    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Tavinoro.Units.gridUnit * 30

        FormCard.FormCardPage {
            anchors.fill: parent
            title: "Settings"

            FormCard.FormHeader {
                title: "General"
                actions: [
                    T.Action {
                        icon.name: "view-refresh"
                        text: "Reset"
                        onTriggered: answer.text = "Last row clicked: Reset"
                    }
                ]
            }

            FormCard.FormCard {
                FormCard.FormButtonDelegate {
                    icon.name: "preferences-desktop-theme"
                    text: "Appearance"
                    description: "Colours, fonts and icons"
                    onClicked: answer.text = "Last row clicked: Appearance"
                }

                FormCard.FormDelegateSeparator {}

                FormCard.FormButtonDelegate {
                    icon.name: "preferences-desktop-notification"
                    text: "Notifications"
                    onClicked: answer.text = "Last row clicked: Notifications"
                }

                FormCard.FormDelegateSeparator {}

                FormCard.FormButtonDelegate {
                    icon.name: "network-wireless"
                    text: "Accounts (unavailable offline)"
                    enabled: false
                }
            }

            FormCard.FormSectionText {
                text: "Accounts come back once the device is online."
            }

            FormCard.FormHeader {
                title: "About this device"
            }

            FormCard.FormCard {
                FormCard.FormTextDelegate {
                    text: "Version"
                    description: "1.0.0"
                }

                FormCard.FormDelegateSeparator {}

                FormCard.FormTextDelegate {
                    icon.name: "computer"
                    text: "Name"
                    description: "velmora-gallery"
                    trailing: QQC2.Button {
                        text: "Copy"
                        onClicked: answer.text = "Last row clicked: Copy"
                    }
                }

                FormCard.FormDelegateSeparator {}

                FormCard.FormTextDelegate {
                    text: "Licence"
                    description: "Read it on <a href=\"https://www.gnu.org/licenses/lgpl-3.0.html\">the licence's page</a>."
                    onLinkActivated: link => answer.text = "Link: " + link
                }

                FormCard.FormDelegateSeparator {}

                FormCard.FormButtonDelegate {
                    text: "Open the web site"
                    description: "The arrow points up here"
                    trailingLogo.direction: Qt.UpArrow
                    onClicked: answer.text = "Last row clicked: web site"
                }
            }
        }
    }

    FormCard.FormCardDialog {
        id: dialog

        title: "Rename the device"
        standardButtons: T.Dialog.Ok | T.Dialog.Cancel

        FormCard.FormTextDelegate {
            text: "Current name"
            description: "velmora-gallery"
        }

        FormCard.FormDelegateSeparator {}

        FormCard.FormButtonDelegate {
            text: "Pick a suggested name"
            onClicked: answer.text = "Last row clicked: suggested name"
        }

        onAccepted: answer.text = "Dialog: accepted"
        onRejected: answer.text = "Dialog: rejected"
    }
}
