import QtQuick
import QtQuick.Dialogs
import org.ovo.velmora.formcard

// A form row to choose a local folder: a path field with completion from the folders and a
// check that the folder is there, beside a button for the folder dialog; on mobile a row
// that opens the dialog. The dialog's settings are the row's.
// The 6.4 linter knows no type for `options` and reports that on the root object.
PathFieldDelegate { // qmllint disable alias
    id: root

    property alias acceptLabel: dialog.acceptLabel
    property alias rejectLabel: dialog.rejectLabel
    property alias options: dialog.options
    // The row's own: the dialog takes no folder from code before it has been opened.
    property url selectedFolder

    __folderMode: true
    __dialog: dialog
    on__DialogRequested: dialog.open()
    on__PathAccepted: url => root.selectedFolder = url

    FolderDialog {
        id: dialog

        onAccepted: root.__takeDialogResult(selectedFolder)
    }
}
