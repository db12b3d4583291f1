import QtQuick
import QtQuick.Dialogs
import org.ovo.velmora.formcard

// A form row to choose a local file: a path field with completion and a check that the file
// is there, beside a button for the file dialog; on mobile a row that opens the dialog. The
// dialog's settings are the row's.
// The 6.4 linter knows no type for `options` and reports that on the root object.
PathFieldDelegate { // qmllint disable alias
    id: root

    property alias acceptLabel: dialog.acceptLabel
    property alias rejectLabel: dialog.rejectLabel
    property alias defaultSuffix: dialog.defaultSuffix
    // In FileDialog.SaveFile a new name counts once its folder is there.
    property alias fileMode: dialog.fileMode
    // Also what the completion lists.
    property alias nameFilters: dialog.nameFilters
    property alias options: dialog.options
    property alias selectedFile: dialog.selectedFile
    property alias selectedFiles: dialog.selectedFiles
    readonly property alias selectedNameFilter: dialog.selectedNameFilter

    __saveMode: dialog.fileMode === FileDialog.SaveFile
    __nameFilters: dialog.nameFilters
    __dialog: dialog
    on__DialogRequested: dialog.open()
    on__PathAccepted: url => dialog.selectedFile = url

    FileDialog {
        id: dialog

        nameFilters: ["*"]
        onAccepted: root.__takeDialogResult(selectedFile)
    }
}
