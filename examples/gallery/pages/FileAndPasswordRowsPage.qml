import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Dialogs
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard as FormCard

GalleryPage {
    id: root

    title: "Files and passwords"

    GalleryLabel {
        text: "Rows that choose a file or a folder, and rows for a password. Type a path: the field "
              + "completes it from the folder you are in (Tab or Return takes the first suggestion, "
              + "Down goes into the list) and tells when it is not there. On a phone the rows open "
              + "the dialog instead. The password row rates what is typed."
    }

    QQC2.Label {
        id: answer

        Layout.fillWidth: true
        text: "Nothing accepted yet"
        opacity: 0.7
        wrapMode: Text.Wrap
    }

    Item {
        Layout.fillWidth: true
        Layout.preferredHeight: Tavinoro.Units.gridUnit * 36

        FormCard.FormCardPage {
            anchors.fill: parent

            FormCard.FormHeader {
                title: "Files"
            }

            FormCard.FormCard {
                FormCard.FormFileDelegate {
                    id: openRow

                    label: "Document to open"
                    icon.name: "document-open"
                    nameFilters: ["Text files (*.txt *.md)", "All files (*)"]
                    onAccepted: answer.text = "Open: " + selectedFile
                }

                FormCard.FormDelegateSeparator {}

                FormCard.FormFileDelegate {
                    label: "Save the report as"
                    fileMode: FileDialog.SaveFile
                    currentFolder: "file:///tmp"
                    onAccepted: answer.text = "Save: " + selectedFile
                }

                FormCard.FormDelegateSeparator {}

                FormCard.FormFolderDelegate {
                    label: "Backup folder"
                    onAccepted: answer.text = "Folder: " + selectedFolder
                }
            }

            FormCard.FormHeader {
                title: "Account"
            }

            FormCard.FormCard {
                FormCard.FormPasswordFieldDelegate {
                    id: password

                    label: "New password"
                    placeholderText: "At least eight characters"
                    showPasswordQuality: true
                    maximumLength: 64
                    // A sample, so that the meter shows something.
                    text: "Tr0ub4dor&3"
                }

                FormCard.FormDelegateSeparator {}

                FormCard.FormPasswordFieldDelegate {
                    id: repeated

                    label: "Repeat the password"
                    status: Tavinoro.MessageType.Error
                    statusMessage: text !== "" && text !== password.text ? "The passwords do not match." : ""
                    onAccepted: answer.text = text === password.text ? "Password set" : "The passwords differ"
                }
            }

            FormCard.FormSectionText {
                text: "The rating counts what the password is made of; nothing typed here is kept."
            }
        }
    }
}
