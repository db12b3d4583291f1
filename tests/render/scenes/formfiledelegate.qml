import QtQuick
import QtQuick.Dialogs
import org.ovo.velmora.formcard
import "common"

// File and folder rows: empty, with a chosen path, with an icon, with the error of a failed
// check, focused, and disabled; the phone form shows them as buttons.
Scene {
    height: 760
    forms: ["mobile"]
    focusItem: focused

    function prepare() {
        missing.__takeDialogResult("file:///no/such/folder/notes.txt")
        missingFolder.__takeDialogResult("file:///no/such/folder")
    }

    FormCard {
        FormFileDelegate {
            label: "Empty"
        }
        FormDelegateSeparator {}
        FormFileDelegate {
            id: focused

            label: "Focused by Tab"
        }
        FormDelegateSeparator {}
        // Not focused: the folder's listing opens no suggestions.
        FormFileDelegate {
            label: "In a folder, with an icon"
            icon.name: "document-open"
            currentFolder: "file:///usr/share/doc"
        }
        FormDelegateSeparator {}
        FormFileDelegate {
            id: missing

            label: "A file that is not there"
        }
        FormDelegateSeparator {}
        FormFileDelegate {
            label: "Save as"
            fileMode: FileDialog.SaveFile
            currentFolder: "file:///tmp"
            enabled: false
        }
    }

    FormCard {
        FormFolderDelegate {
            label: "Folder"
            currentFolder: "file:///usr/share"
        }
        FormDelegateSeparator {}
        FormFolderDelegate {
            id: missingFolder

            label: "A folder that is not there"
        }
    }
}
