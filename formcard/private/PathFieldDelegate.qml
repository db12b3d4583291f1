pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import Qt.labs.folderlistmodel
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components as Components
import org.ovo.velmora.delegates as Delegates
import org.ovo.velmora.formcard

// What the file and the folder rows share. On a desktop: a path field that completes from a
// listing of the folder being typed, checks the path, and a button for the row's dialog. On
// mobile: a button row that opens the dialog and shows the chosen path.
//
// Paths and URLs convert through FileHelper, never by adding or cutting "file://": a name
// with "#", "?" or "%", or a relative path, gives the URL of the file that was checked.
AbstractFormDelegate {
    id: root

    required property string label
    // Where the dialog opens and, until the row puts a path there, what the field shows.
    // The row's own: the 6.4 dialogs tell of a folder set from code only once opened. Unset,
    // the dialog opens where it would.
    property url currentFolder

    signal accepted()

    // Set by the rows.
    property bool __folderMode: false
    property bool __saveMode: false
    property var __nameFilters: ["*"]
    property QtObject __dialog: null
    // The row's dialog is to open.
    signal __dialogRequested()
    // A path passed its check; the row takes its URL before accepted() is emitted.
    signal __pathAccepted(url url)

    // Changed only by tests, to see the Windows form on other systems.
    property string __separator: Qt.platform.os === "windows" ? "\\" : "/"
    property alias __field: field
    property alias __listing: listing
    property T.Popup __popup: null
    readonly property bool __popupVisible: __popup !== null && __popup.visible
    property string __error
    // The last text that passed, until the user edits it: leaving the field does not check
    // it again.
    property string __passedText

    // The dialog's result goes into the field and is checked like typed text.
    function __takeDialogResult(url: url) {
        field.text = FileHelper.pathForUrl(url)
        root.__check()
    }

    function __check() {
        let path = field.text
        if (path === "") {
            root.__error = ""
            return
        }
        let passed = false
        let message = ""
        if (root.__folderMode) {
            passed = FileHelper.folderExists(path)
            message = i18ndc("vel-mora6", "@info:status", "The folder doesn't exist.") // qmllint disable unqualified
        } else if (root.__saveMode) {
            passed = FileHelper.parentDirectoryExists(path)
            message = i18ndc("vel-mora6", "@info:status", "The path doesn't exist.") // qmllint disable unqualified
        } else {
            passed = FileHelper.fileExists(path)
            message = i18ndc("vel-mora6", "@info:status", "The file doesn't exist.") // qmllint disable unqualified
        }
        if (passed) {
            root.__error = ""
            root.__passedText = path
            root.__pathAccepted(FileHelper.urlForPath(path))
            root.accepted()
        } else if (!root.__popupVisible) {
            root.__error = message
        }
    }

    function __updateSuggestions() {
        // Until the listing is of the folder being typed it holds another folder's names.
        listing.hintArray = []
        listing.hintCount = 0
        let text = field.text
        if (!root.__listingIsOf(FileHelper.folderForFileName(text)))
            return
        if (root.__folderMode && !text.endsWith(listing.separator) && text !== listing.separator
                && FileHelper.folderExists(text)) {
            root.__closePopup()
            return
        }
        // Natively: a walk over a large folder in script would hold up every keystroke.
        let hints = FileHelper.hintRows(listing, text.substring(listing.lastSlash))
        listing.hintArray = hints
        listing.hintCount = hints.length
        if (hints.length > 0 && (field.activeFocus || (root.__popup !== null && root.__popup.activeFocus))) {
            if (root.__popup === null)
                root.__popup = popupComponent.createObject(field, { parent: field }) as T.Popup
            // Down goes to the first hint.
            let list = root.__popup.contentItem as ListView
            list.currentIndex = -1
            root.__popup.open()
        } else {
            root.__closePopup()
        }
    }

    // Whether the listing holds the names of this folder. Qt 6.4's listing takes a folder it
    // cannot read (one with "#" or "?" in its path) as its own and keeps the names it had.
    function __listingIsOf(folder: url): bool {
        if (listing.status !== FolderListModel.Ready || String(listing.folder) !== String(folder))
            return false
        return listing.count === 0
                || String(FileHelper.folderForFileName(listing.get(0, "filePath"))) === String(folder)
    }

    // Puts the listing's row into the field; true when it names a folder the user may go on
    // typing in.
    function __complete(row: int): bool {
        let folder = FileHelper.pathForUrl(listing.folder)
        if (!folder.endsWith(listing.separator))
            folder += listing.separator
        let intoFolder = !root.__folderMode && listing.isFolder(row)
        field.text = folder + listing.get(row, "fileName") + (intoFolder ? listing.separator : "")
        if (!intoFolder)
            root.__closePopup()
        return intoFolder
    }

    function __closePopup() {
        if (root.__popup !== null)
            root.__popup.close()
    }

    function __chooseHint(hint: int) {
        let intoFolder = root.__complete(listing.hintArray[hint])
        field.forceActiveFocus()
        if (intoFolder)
            root.__check()
    }

    background: FormDelegateBackground {
        control: root
        visible: Tavinoro.Settings.isMobile
    }
    Accessible.role: Accessible.EditableText

    onActiveFocusChanged: {
        if (activeFocus && !Tavinoro.Settings.isMobile)
            field.forceActiveFocus()
    }
    onClicked: {
        if (Tavinoro.Settings.isMobile)
            root.__dialogRequested()
        else
            field.forceActiveFocus()
    }

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 0

        FormRowIcon {
            row: root
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: FormCardUnits.verticalSpacing

            FieldHeader {
                label: root.label
            }

            RowLayout {
                Layout.fillWidth: true
                spacing: Tavinoro.Units.smallSpacing
                visible: !Tavinoro.Settings.isMobile

                QQC2.TextField {
                    id: field

                    Layout.fillWidth: true
                    text: FileHelper.pathForUrl(root.currentFolder)
                    activeFocusOnTab: false
                    Accessible.name: root.label

                    onTextEdited: {
                        root.__passedText = ""
                        if (text === "")
                            root.__closePopup()
                        else
                            root.__updateSuggestions()
                    }
                    onAccepted: {
                        if (root.__popupVisible) {
                            if (listing.hintCount > 0)
                                root.__complete(listing.hintArray[0])
                            else
                                root.__closePopup()
                        }
                        root.__check()
                    }
                    // Return ends editing too, before accepted: only a loss of focus checks here.
                    onEditingFinished: {
                        if (!activeFocus && !root.__popupVisible && text !== root.__passedText)
                            root.__check()
                    }
                    Keys.onDownPressed: event => {
                        if (!root.__popupVisible) {
                            event.accepted = false
                            return
                        }
                        root.__popup.forceActiveFocus()
                        let list = root.__popup.contentItem as ListView
                        list.incrementCurrentIndex()
                        if (list.currentItem)
                            list.currentItem.forceActiveFocus()
                    }
                    Keys.onTabPressed: event => {
                        if (!root.__popupVisible) {
                            event.accepted = false
                            return
                        }
                        if (listing.hintCount > 0 && root.__complete(listing.hintArray[0]))
                            root.__updateSuggestions()
                        else
                            root.__closePopup()
                        root.__check()
                    }
                    Keys.onEscapePressed: event => {
                        event.accepted = root.__popupVisible
                        root.__closePopup()
                    }
                }

                QQC2.Button {
                    // As wide as its icon needs, not as a button with a text would be.
                    implicitWidth: implicitContentWidth + leftPadding + rightPadding + leftInset + rightInset
                    icon.name: Tavinoro.IconNames.forControls("document-open-folder-symbolic")
                    display: QQC2.AbstractButton.IconOnly
                    text: root.__folderMode
                          ? i18ndc("vel-mora6", "@action:button", "Select folder") // qmllint disable unqualified
                          : i18ndc("vel-mora6", "@action:button", "Select file") // qmllint disable unqualified
                    onClicked: root.__dialogRequested()

                    QQC2.ToolTip.text: text
                    QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
                    QQC2.ToolTip.visible: Tavinoro.Settings.tabletMode ? pressed : hovered
                }
            }

            QQC2.Label {
                Layout.fillWidth: true
                visible: Tavinoro.Settings.isMobile
                text: field.text !== "" ? field.text
                      : root.__folderMode
                        ? i18ndc("vel-mora6", "@info:placeholderwrapMode", "No folder selected") // qmllint disable unqualified
                        : i18ndc("vel-mora6", "@info:placeholderwrapMode", "No file selected") // qmllint disable unqualified
                color: Tavinoro.Theme.disabledTextColor
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
            }

            FieldMessage {
                type: Tavinoro.MessageType.Error
                text: root.__error
            }
        }

        FormArrow {
            Layout.leftMargin: Tavinoro.Units.smallSpacing
            Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            direction: Qt.RightArrow
            visible: Tavinoro.Settings.isMobile
        }
    }

    Binding {
        target: root.__dialog
        property: "currentFolder"
        value: root.currentFolder
        when: root.__dialog !== null && String(root.currentFolder) !== ""
    }

    FolderListModel {
        id: listing

        // Rows of the listing whose names start with the typed name, in listing order.
        property var hintArray: []
        property int hintCount: 0
        readonly property string separator: root.__separator
        // Where the typed name starts: after the last separator.
        readonly property int lastSlash: field.text.lastIndexOf(separator) + 1

        folder: FileHelper.folderForFileName(field.text)
        showFiles: !root.__folderMode
        showDirsFirst: true
        nameFilters: root.__folderMode ? ["*"] : root.__nameFilters

        onStatusChanged: {
            if (status === FolderListModel.Ready && field.text !== "")
                root.__updateSuggestions()
        }
    }

    Component {
        id: popupComponent

        QQC2.Popup {
            x: 0
            y: field.height
            width: field.width
            height: Math.min(Tavinoro.Units.gridUnit * 8 + Tavinoro.Units.smallSpacing * 7,
                             hintList.contentHeight)
            padding: 0
            background: Components.DialogRoundedBackground {}

            contentItem: ListView { // qmllint disable deferred-property-id
                id: hintList

                clip: true
                visible: listing.hintCount > 0
                model: listing.hintCount
                currentIndex: -1

                QQC2.ScrollBar.vertical: QQC2.ScrollBar {
                    id: hintScrollBar
                }

                delegate: Delegates.RoundedItemDelegate {
                    required property int index

                    width: hintList.width - (hintScrollBar.visible ? hintScrollBar.width : 0)
                    text: listing.get(listing.hintArray[index], "fileName")
                    onClicked: root.__chooseHint(index)
                    Keys.onReturnPressed: clicked()
                    Keys.onEnterPressed: clicked()
                }
            }
        }
    }
}
