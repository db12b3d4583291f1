import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Dialogs
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import Qt.labs.folderlistmodel
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard
import VelmoraFormCardTestSupport

Item {
    id: root

    width: 600
    height: 600

    TestTree {
        id: tree
    }

    Component {
        id: fileCard

        FormCard {
            property alias row: row
            property alias before: before

            width: 500

            FormButtonDelegate {
                id: before
                text: "Before"
            }

            FormFileDelegate {
                id: row
                label: "Document"
            }
        }
    }

    Component {
        id: folderCard

        FormCard {
            property alias row: row
            property alias before: before

            width: 500

            FormButtonDelegate {
                id: before
                text: "Before"
            }

            FormFolderDelegate {
                id: row
                label: "Folder"
            }
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    SignalSpy {
        id: acceptedSpy
        signalName: "accepted"
    }

    TestCase {
        id: testCase

        name: "FormFileDelegate"
        when: windowShown

        function cleanup() {
            Tavinoro.Settings.isMobile = false
            tree.leave()
        }

        function createRow(folder, properties) {
            const card = createTemporaryObject(folder ? folderCard : fileCard, root)
            verify(card)
            for (const key in properties) {
                if (key === "icon.name")
                    card.row.icon.name = properties[key]
                else
                    card.row[key] = properties[key]
            }
            acceptedSpy.clear()
            acceptedSpy.target = card.row
            return card
        }

        function findAll(item, test) {
            let found = []
            for (const child of Array.from(item.children)) {
                if (test(child))
                    found.push(child)
                found = found.concat(findAll(child, test))
            }
            return found
        }

        function message(row) {
            return findAll(row, item => item instanceof Tavinoro.InlineMessage)[0]
        }

        function dialogButton(row) {
            return findAll(row, item => item instanceof QQC2.Button)[0]
        }

        function arrow(row) {
            return findAll(row, item => item instanceof FormArrow)[0]
        }

        function mobileLabel(row) {
            return findAll(row, item => item instanceof QQC2.Label && item.Layout.fillWidth
                                        && !(item.parent instanceof FieldHeader))[0]
        }

        // The listing names the folder once it has loaded it. Qt 6.4's listing cannot read a
        // folder that is missing or has "#" or "?" in its path: it names it at once and keeps
        // what it held.
        function waitForListing(row) {
            const listing = row.__listing
            const folder = FileHelper.folderForFileName(row.__field.text)
            const path = FileHelper.pathForUrl(folder)
            if (/[#?]/.test(path) || !FileHelper.folderExists(path))
                tryVerify(() => listing.status !== FolderListModel.Loading && String(listing.folder) === String(folder))
            else
                tryVerify(() => row.__listingIsOf(folder), 5000, "listing of " + row.__field.text)
        }

        // A path put into the field by code, its listing loaded, and the field given focus:
        // no suggestions open, since the field had no focus when they were made.
        function setPath(row, path) {
            row.__field.text = path
            waitForListing(row)
            row.__field.forceActiveFocus()
            verify(!row.__popupVisible)
        }

        // The dialog's result as the dialog hands it over.
        function acceptDialog(row, url, folder) {
            if (folder) {
                // It takes a folder from code only once it has been opened.
                row.__dialog.open()
                row.__dialog.selectedFolder = url
                row.__dialog.close()
            } else {
                row.__dialog.selectedFile = url
            }
            row.__dialog.accepted()
        }

        // Types the last character, so that the row sees the user edit the path.
        function typePath(row, path) {
            row.__field.forceActiveFocus()
            row.__field.text = path.slice(0, -1)
            keyClick(path.slice(-1))
            compare(row.__field.text, path)
        }

        function hintNames(row) {
            const listing = row.__listing
            return listing.hintArray.map(hint => listing.get(hint, "fileName"))
        }

        function waitForHints(row, names) {
            tryVerify(() => row.__listing.status === FolderListModel.Ready
                            && JSON.stringify(hintNames(row)) === JSON.stringify(names),
                      5000, "hints " + JSON.stringify(hintNames(row)) + ", expected " + JSON.stringify(names))
            compare(row.__listing.hintCount, names.length)
            compare(row.__popupVisible, names.length > 0)
        }

        function test_defaults() {
            const row = createRow(false).row
            compare(row.nameFilters, ["*"])
            compare(row.fileMode, FileDialog.OpenFile)
            compare(row.Accessible.role, Accessible.EditableText)
            compare(row.__field.Accessible.name, "Document")
            compare(row.__popup, null)
            verify(!message(row).visible)
            compare(dialogButton(row).text, "Select file")
            // The name given, as the style shows it (a symbolic spelling where the style tints).
            compare(dialogButton(row).icon.name, Tavinoro.IconNames.forControls("document-open-folder-symbolic"))
            verify(dialogButton(row).icon.name.endsWith("-symbolic"))
            compare(dialogButton(row).display, QQC2.AbstractButton.IconOnly)
            verify(!row.__field.activeFocusOnTab)
            compare(row.__listing.separator, "/")
            const folderRow = createRow(true).row
            compare(dialogButton(folderRow).text, "Select folder")
            compare(folderRow.__listing.showFiles, false)
            compare(folderRow.__listing.nameFilters, ["*"])
        }

        function test_returnOnExistingFileAcceptsOnce_data() {
            return ["plain.txt", "with space #1.txt", "what?.txt", "100%.txt", "a%23b.txt", "Ünïcødé ✓.txt",
                    "emoji 😀.txt", "Folder Two #/inside.txt", "link-to-file", "unreadable.txt"]
                    .map(name => ({ tag: name, name: name }))
        }

        // The URL names the file that was checked, and one Return tells once.
        function test_returnOnExistingFileAcceptsOnce(data) {
            const card = createRow(false)
            const row = card.row
            setPath(row, tree.pathOf(data.name))
            keyClick(Qt.Key_Return)
            compare(row.selectedFile, tree.urlOf(data.name))
            verify(!message(row).visible)
            compare(acceptedSpy.count, 1)
            card.before.forceActiveFocus()
            compare(acceptedSpy.count, 1)
            // Each Return tells again.
            row.__field.forceActiveFocus()
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, 2)
        }

        function test_leavingFieldChecksTypedPath() {
            const card = createRow(false)
            const row = card.row
            typePath(row, tree.pathOf("with space #1.txt"))
            waitForHints(row, ["with space #1.txt"])
            keyClick(Qt.Key_Escape)
            card.before.forceActiveFocus()
            compare(acceptedSpy.count, 1)
            compare(row.selectedFile, tree.urlOf("with space #1.txt"))
            // While the suggestions show, leaving does not check.
            typePath(row, tree.pathOf("missing.tx"))
            typePath(row, tree.path + "/mixed/")
            waitForHints(row, ["adir", "zdir", "b.txt", "c.txt"])
            keyClick(Qt.Key_Down)
            verify(!row.__field.activeFocus)
            verify(!message(row).visible)
            compare(acceptedSpy.count, 1)
        }

        // Typing faster than the listing loads: no hint from the folder listed before.
        function test_noHintsFromAnotherFolder() {
            const row = createRow(false).row
            typePath(row, tree.path + "/b")
            waitForHints(row, ["beta.txt"])
            row.__field.text = tree.path + "/mixed/"
            keyClick("b")
            verify(row.__listing.hintArray.every(hint => row.__listing.get(hint, "fileName") !== "beta.txt"))
            waitForHints(row, ["b.txt"])
        }

        function test_relativePathNamesTheCheckedFile() {
            verify(tree.enter())
            const row = createRow(false).row
            setPath(row, "with space #1.txt")
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, 1)
            compare(row.selectedFile, tree.urlOf("with space #1.txt"))
        }

        function test_checkFails_data() {
            return [
                { tag: "missing file", name: "missing.txt", error: "The file doesn't exist." },
                { tag: "folder in the file row", name: "folder", error: "The file doesn't exist." },
                { tag: "dangling link", name: "dangling-link", error: "The file doesn't exist." },
                { tag: "what an escape decodes to", name: "a#b.txt", error: "The file doesn't exist." },
                { tag: "locked entry", name: "locked/hidden.txt", error: "The file doesn't exist.", locked: true },
                { tag: "save in a missing folder", name: "missing/new.txt", save: true,
                  error: "The path doesn't exist." },
                { tag: "file in the folder row", name: "plain.txt", folder: true,
                  error: "The folder doesn't exist." },
                { tag: "missing folder", name: "nowhere", folder: true, error: "The folder doesn't exist." },
            ]
        }

        function test_checkFails(data) {
            if (data.locked && !tree.lockedOut)
                skip("Running as root, which sees into a locked folder")
            const row = createRow(data.folder, data.save ? { fileMode: FileDialog.SaveFile } : {}).row
            setPath(row, tree.pathOf(data.name))
            keyClick(Qt.Key_Return)
            verify(message(row).visible)
            compare(message(row).text, data.error)
            compare(message(row).type, Tavinoro.MessageType.Error)
            compare(message(row).Layout.topMargin, Tavinoro.Units.smallSpacing)
            compare(acceptedSpy.count, 0)
            compare(data.folder ? row.selectedFolder : row.selectedFile, "")
        }

        function test_checkPasses_data() {
            return [
                { tag: "save a new name", name: "new file #2.txt", save: true },
                { tag: "save over a file", name: "plain.txt", save: true },
                { tag: "folder", name: "Folder Two #", folder: true },
                { tag: "linked folder", name: "link-to-folder", folder: true },
                { tag: "folder with a trailing slash", name: "folder/", folder: true },
            ]
        }

        function test_checkPasses(data) {
            const row = createRow(data.folder, data.save ? { fileMode: FileDialog.SaveFile } : {}).row
            setPath(row, tree.pathOf(data.name))
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, 1)
            verify(!message(row).visible)
            compare(data.folder ? row.selectedFolder : row.selectedFile, tree.urlOf(data.name))
        }

        // A passing check hides the error of an earlier one, and an empty path only hides it.
        function test_errorHidesAtNextCheck() {
            const row = createRow(false).row
            setPath(row, tree.pathOf("missing.txt"))
            keyClick(Qt.Key_Return)
            verify(message(row).visible)
            row.__field.text = ""
            keyClick(Qt.Key_Return)
            verify(!message(row).visible)
            compare(acceptedSpy.count, 0)
            compare(message(row).Layout.topMargin, 0)
        }

        function test_suggestions_data() {
            return [
                { tag: "lower-case prefix", typed: "be", hints: ["beta.txt"], folderHints: [] },
                { tag: "upper-case prefix", typed: "Be", hints: ["Beta.txt"], folderHints: [] },
                { tag: "folders first", typed: "mixed/", hints: ["adir", "zdir", "b.txt", "c.txt"],
                  folderHints: ["adir", "zdir"] },
                { tag: "one folder", typed: "mixed/z", hints: ["zdir"], folderHints: ["zdir"] },
                { tag: "name with hash", typed: "Fo", hints: ["Folder Two #"], folderHints: ["Folder Two #"] },
                { tag: "percent", typed: "10", hints: ["100%.txt"], folderHints: [] },
                { tag: "non-ASCII", typed: "Ü", hints: ["Ünïcødé ✓.txt"], folderHints: [] },
                { tag: "nothing", typed: "qq", hints: [], folderHints: [] },
            ]
        }

        function test_suggestions(data) {
            for (const folder of [false, true]) {
                const row = createRow(folder).row
                typePath(row, tree.path + "/" + data.typed)
                waitForHints(row, folder ? data.folderHints : data.hints)
            }
        }

        function test_nameFiltersLimitFiles() {
            const row = createRow(false, { nameFilters: ["*.md"] }).row
            typePath(row, tree.path + "/mixed/")
            waitForHints(row, ["adir", "zdir"])
        }

        function test_popupUnderField() {
            const row = createRow(false).row
            typePath(row, tree.path + "/mixed/")
            waitForHints(row, ["adir", "zdir", "b.txt", "c.txt"])
            const popup = row.__popup
            compare(popup.parent, row.__field)
            compare(popup.x, 0)
            compare(popup.y, row.__field.height)
            compare(popup.width, row.__field.width)
            compare(popup.padding, 0)
            const list = popup.contentItem
            tryCompare(popup, "height", Math.min(Tavinoro.Units.gridUnit * 8 + Tavinoro.Units.smallSpacing * 7,
                                                 list.contentHeight))
            verify(list.clip)
            // Kept once made.
            row.__field.text = ""
            keyClick(Qt.Key_Space)
            keyClick(Qt.Key_Backspace)
            verify(!row.__popupVisible)
            compare(row.__popup, popup)
        }

        function test_clearingClosesPopup() {
            const row = createRow(false).row
            typePath(row, tree.path + "/mixed/")
            waitForHints(row, ["adir", "zdir", "b.txt", "c.txt"])
            row.__field.selectAll()
            keyClick(Qt.Key_Backspace)
            compare(row.__field.text, "")
            verify(!row.__popupVisible)
        }

        // A failed check while the suggestions show leaves the message alone.
        function test_failedCheckWithPopupChangesNothing() {
            const row = createRow(false).row
            typePath(row, tree.path + "/fo")
            waitForHints(row, ["folder"])
            keyClick(Qt.Key_Return)
            compare(row.__field.text, tree.path + "/folder/")
            verify(row.__popupVisible)
            verify(!message(row).visible)
            compare(acceptedSpy.count, 0)
            waitForHints(row, ["inner.txt"])
        }

        function test_returnWithPopupCompletesFirstHint() {
            const card = createRow(false)
            const row = card.row
            typePath(row, tree.path + "/mixed/b")
            waitForHints(row, ["b.txt"])
            keyClick(Qt.Key_Return)
            compare(row.__field.text, tree.path + "/mixed/b.txt")
            verify(!row.__popupVisible)
            compare(acceptedSpy.count, 1)
            compare(row.selectedFile, tree.urlOf("mixed/b.txt"))
            card.before.forceActiveFocus()
            compare(acceptedSpy.count, 1)
        }

        function test_returnWithPopupAndNoHintCloses() {
            const row = createRow(false).row
            typePath(row, tree.path + "/mixed/")
            waitForHints(row, ["adir", "zdir", "b.txt", "c.txt"])
            // Hints gone while the popup still shows, as between two listings.
            row.__listing.hintArray = []
            row.__listing.hintCount = 0
            keyClick(Qt.Key_Return)
            verify(!row.__popupVisible)
            compare(message(row).text, "The file doesn't exist.")
        }

        function test_tabCompletesFirstHint_data() {
            return [
                { tag: "folder in the file row", typed: "fo", text: "folder/", open: true, accepted: 0,
                  next: ["inner.txt"] },
                { tag: "file", typed: "mixed/b", text: "mixed/b.txt", open: false, accepted: 1,
                  selected: "mixed/b.txt" },
                { tag: "folder in the folder row", folder: true, typed: "Fo", text: "Folder Two #", open: false,
                  accepted: 1, selected: "Folder Two #" },
            ]
        }

        function test_tabCompletesFirstHint(data) {
            const row = createRow(data.folder).row
            typePath(row, tree.path + "/" + data.typed)
            tryVerify(() => row.__popupVisible)
            keyClick(Qt.Key_Tab)
            compare(row.__field.text, tree.path + "/" + data.text)
            verify(row.__field.activeFocus)
            compare(row.__popupVisible, data.open)
            compare(acceptedSpy.count, data.accepted)
            if (data.selected)
                compare(data.folder ? row.selectedFolder : row.selectedFile, tree.urlOf(data.selected))
            if (data.next)
                waitForHints(row, data.next)
        }

        function test_tabWithPopupClosedMovesFocus() {
            const row = createRow(false).row
            setPath(row, tree.pathOf("plain.txt"))
            keyClick(Qt.Key_Tab)
            verify(!row.__field.activeFocus)
            verify(dialogButton(row).activeFocus)
        }

        function test_folderRowOpensNoPopupOnExistingFolder() {
            const row = createRow(true).row
            typePath(row, tree.path + "/folder")
            tryCompare(row.__listing, "status", FolderListModel.Ready)
            wait(0)
            verify(!row.__popupVisible)
            compare(row.__listing.hintCount, 0)
            // The file row lists it, and only it: the prefix is case-sensitive.
            const fileRow = createRow(false).row
            typePath(fileRow, tree.path + "/folder")
            waitForHints(fileRow, ["folder"])
        }

        function test_downMovesIntoSuggestions() {
            const row = createRow(false).row
            typePath(row, tree.path + "/mixed/")
            waitForHints(row, ["adir", "zdir", "b.txt", "c.txt"])
            const list = row.__popup.contentItem
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 0)
            verify(list.currentItem.activeFocus)
            keyClick(Qt.Key_Down)
            keyClick(Qt.Key_Down)
            compare(list.currentIndex, 2)
            verify(list.currentItem.activeFocus)
            keyClick(Qt.Key_Return)
            compare(row.__field.text, tree.path + "/mixed/b.txt")
            verify(!row.__popupVisible)
            // A chosen file is not checked until Return in the field.
            compare(acceptedSpy.count, 0)
            verify(row.__field.activeFocus)
        }

        function test_downWithoutPopupDoesNothing() {
            const row = createRow(false).row
            setPath(row, tree.pathOf("plain.txt"))
            keyClick(Qt.Key_Down)
            verify(!row.__popupVisible)
            verify(row.__field.activeFocus)
        }

        function test_clickOnSuggestion_data() {
            return [
                { tag: "file", hint: "c.txt", text: "mixed/c.txt" },
                { tag: "folder in the file row", hint: "adir", text: "mixed/adir/" },
                { tag: "folder in the folder row", folder: true, hint: "zdir", text: "mixed/zdir" },
            ]
        }

        function test_clickOnSuggestion(data) {
            const row = createRow(data.folder).row
            typePath(row, tree.path + "/mixed/")
            tryVerify(() => row.__popupVisible && hintNames(row).indexOf(data.hint) >= 0)
            const list = row.__popup.contentItem
            waitForItemPolished(list)
            const index = hintNames(row).indexOf(data.hint)
            list.positionViewAtIndex(index, ListView.Contain)
            const item = list.itemAtIndex(index)
            compare(item.text, data.hint)
            mouseClick(item)
            compare(row.__field.text, tree.path + "/" + data.text)
            compare(acceptedSpy.count, 0)
            verify(!message(row).visible)
            verify(row.__field.activeFocus)
            // The folder's own listing follows; these two folders are empty.
            tryVerify(() => !row.__popupVisible)
        }

        function test_escapeClosesPopup() {
            const row = createRow(false).row
            typePath(row, tree.path + "/mixed/")
            waitForHints(row, ["adir", "zdir", "b.txt", "c.txt"])
            keyClick(Qt.Key_Escape)
            verify(!row.__popupVisible)
            verify(row.__field.activeFocus)
        }

        function test_windowsSeparatorJoinsWithBackslash() {
            const row = createRow(false, { __separator: "\\" }).row
            compare(row.__listing.separator, "\\")
            typePath(row, tree.path + "/mixed\\")
            // Here the backslash is part of a name: the listing is of the tree's root.
            tryVerify(() => row.__popupVisible)
            const first = hintNames(row)[0]
            verify(row.__listing.isFolder(row.__listing.hintArray[0]))
            keyClick(Qt.Key_Tab)
            compare(row.__field.text, tree.path + "\\" + first + "\\")
        }

        function test_completionInRootHasOneSlash() {
            const row = createRow(false).row
            row.__field.forceActiveFocus()
            row.__field.text = ""
            keyClick("/")
            tryVerify(() => row.__popupVisible)
            const first = hintNames(row)[0]
            keyClick(Qt.Key_Tab)
            verify(row.__field.text.startsWith("/" + first), row.__field.text)
        }

        function test_lockedFolderListsNothing() {
            if (!tree.lockedOut)
                skip("Running as root, which reads every folder")
            const row = createRow(false).row
            typePath(row, tree.path + "/locked/")
            tryCompare(row.__listing, "status", FolderListModel.Ready)
            wait(0)
            compare(row.__listing.hintCount, 0)
            verify(!row.__popupVisible)
        }

        function test_dialogResult_data() {
            return [
                { tag: "hash escape in the name", name: "a%23b.txt" },
                { tag: "percent", name: "100%.txt" },
                { tag: "space and hash", name: "with space #1.txt" },
                { tag: "question mark", name: "what?.txt" },
                { tag: "beyond the BMP", name: "emoji 😀.txt" },
                { tag: "folder with hash", name: "Folder Two #", folder: true },
            ]
        }

        // A file picked in the dialog passes its own check.
        function test_dialogResult(data) {
            const card = createRow(data.folder)
            const row = card.row
            const url = tree.urlOf(data.name)
            acceptDialog(row, url, data.folder)
            compare(row.__field.text, tree.pathOf(data.name))
            verify(!message(row).visible)
            compare(acceptedSpy.count, 1)
            compare(data.folder ? row.selectedFolder : row.selectedFile, url)
            // Leaving the field does not tell again.
            row.__field.forceActiveFocus()
            card.before.forceActiveFocus()
            compare(acceptedSpy.count, 1)
        }

        function test_dialogResultNotLocalFails() {
            const row = createRow(false).row
            // What the dialog's accepted() does with such a URL, which it refuses from code.
            row.__takeDialogResult("https://example.org/a.txt")
            compare(row.__field.text, "https://example.org/a.txt")
            compare(message(row).text, "The file doesn't exist.")
            compare(acceptedSpy.count, 0)
        }

        // Nothing chosen, nothing shown: the dialog's own starting folder is not a choice.
        function test_newRowShowsNoPath() {
            const row = createRow(false).row
            compare(row.currentFolder, "")
            compare(row.__field.text, "")
            compare(createRow(true).row.__field.text, "")
        }

        // Where the listing cannot look, the row still checks and completes nothing wrong.
        function test_folderTheListingCannotRead() {
            const row = createRow(false).row
            // Every name of the folder would be a hint.
            typePath(row, tree.path + "/Folder Two #/")
            waitForListing(row)
            wait(0)
            verify(!row.__popupVisible)
            compare(row.__listing.hintCount, 0)
            keyClick("i")
            keyClick("n")
            keyClick(Qt.Key_Return)
            compare(row.__field.text, tree.path + "/Folder Two #/in")
            compare(message(row).text, "The file doesn't exist.")
            row.__field.text = tree.pathOf("Folder Two #/inside.txt")
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, 1)
            compare(row.selectedFile, tree.urlOf("Folder Two #/inside.txt"))
        }

        function test_textFollowsCurrentFolder() {
            const row = createRow(false, { currentFolder: tree.urlOf("Folder Two #") }).row
            compare(row.__field.text, tree.pathOf("Folder Two #"))
            row.currentFolder = tree.urlOf("mixed")
            compare(row.__field.text, tree.pathOf("mixed"))
            // Without focus the listing opens no popup.
            tryCompare(row.__listing, "status", FolderListModel.Ready)
            wait(0)
            verify(!row.__popupVisible)
            // Once the row has put a path there, the field keeps it.
            acceptDialog(row, tree.urlOf("plain.txt"), false)
            row.currentFolder = tree.urlOf("folder")
            compare(row.__field.text, tree.pathOf("plain.txt"))
        }

        function test_desktopForm() {
            const card = createRow(false)
            const row = card.row
            verify(!row.background.visible)
            verify(!arrow(row).visible)
            verify(row.__field.visible)
            verify(dialogButton(row).visible)
            verify(!mobileLabel(row).visible)
            card.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(row.__field.activeFocus)
            card.before.forceActiveFocus()
            const caption = findAll(row, item => item instanceof FieldHeader)[0]
            mouseClick(caption, 2, caption.height / 2)
            verify(row.__field.activeFocus)
        }

        function test_phoneForm_data() {
            return [
                { tag: "file", placeholder: "No file selected", name: "with space #1.txt" },
                { tag: "folder", folder: true, placeholder: "No folder selected", name: "Folder Two #" },
            ]
        }

        function test_phoneForm(data) {
            Tavinoro.Settings.isMobile = true
            const row = createRow(data.folder).row
            verify(row.background.visible)
            verify(arrow(row).visible)
            compare(arrow(row).direction, Qt.RightArrow)
            verify(!row.__field.visible)
            verify(!dialogButton(row).visible)
            const label = mobileLabel(row)
            verify(label.visible)
            compare(label.text, data.placeholder)
            compare(label.color, label.Tavinoro.Theme.disabledTextColor)
            acceptDialog(row, tree.urlOf(data.name), data.folder)
            compare(label.text, tree.pathOf(data.name))
            compare(acceptedSpy.count, 1)
            compare(row.Accessible.role, Accessible.EditableText)
        }

        // The caption and the path start at the row's start, as its icon does.
        function test_phoneFormTextsFollowMirroring_data() {
            return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
        }

        function test_phoneFormTextsFollowMirroring(data) {
            Tavinoro.Settings.isMobile = true
            const row = createRow(false).row
            row.LayoutMirroring.childrenInherit = true
            row.LayoutMirroring.enabled = data.mirrored
            const expected = data.mirrored ? Text.AlignRight : Text.AlignLeft
            const caption = findAll(row, item => item.parent instanceof FieldHeader && item.visible)[0]
            compare(caption.effectiveHorizontalAlignment, expected, "caption")
            compare(mobileLabel(row).effectiveHorizontalAlignment, expected, "path")
        }

        function test_dialogOpens_data() {
            return [
                { tag: "button", mobile: false },
                { tag: "mobile row", mobile: true },
                { tag: "folder button", mobile: false, folder: true },
            ]
        }

        function test_dialogOpens(data) {
            Tavinoro.Settings.isMobile = data.mobile
            const row = createRow(data.folder).row
            const requests = signalSpy.createObject(row, { target: row, signalName: "__dialogRequested" })
            if (data.mobile)
                mouseClick(row)
            else
                mouseClick(dialogButton(row))
            compare(requests.count, 1)
            row.__dialog.close()
        }

        function test_iconShowsWhenNamed() {
            const row = createRow(false, { "icon.name": "document-open" }).row
            const icon = findAll(row, item => item instanceof Tavinoro.Icon && item.source === "document-open")[0]
            verify(icon.visible)
            compare(icon.width, Tavinoro.Units.iconSizes.smallMedium)
            compare(icon.Layout.rightMargin, FormCardUnits.horizontalSpacing)
        }
    }
}
