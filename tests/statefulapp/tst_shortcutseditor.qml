import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates
import org.ovo.velmora.statefulapp.private
import VelmoraStatefulTestSupport

Item {
    id: root

    Component {
        id: applicationComponent

        TestApplication {}
    }

    Component {
        id: editorComponent

        ShortcutsEditor {}
    }

    Tavinoro.ApplicationWindow {
        id: appWindow

        width: 800
        height: 800
        visible: true

        // Here, so that key presses reach the window the editor records in.
        TestCase {
            id: testCase

            name: "ShortcutsEditor"
            when: windowShown

            property TestApplication application
            property ShortcutsEditor editor

            function descendants(item, accept, found) {
                found = found || []
                for (const child of Array.from(item.children)) {
                    if (accept(child))
                        found.push(child)
                    descendants(child, accept, found)
                }
                return found
            }

            function rows() {
                return descendants(editor, item => item instanceof Delegates.RoundedItemDelegate && item.visible)
                    .sort((a, b) => a.index - b.index)
            }

            function rowTexts() {
                return rows().map(row => row.text)
            }

            function rowOf(text) {
                const row = rows().find(row => row.text === text)
                verify(row, "no row " + text)
                return row
            }

            function searchFields() {
                return descendants(appWindow.overlay, item => item instanceof Tavinoro.SearchField && item.visible)
            }

            function searchField() {
                const fields = searchFields()
                compare(fields.length, 1)
                return fields[0]
            }

            function placeholder() {
                return descendants(editor, item => item instanceof Tavinoro.PlaceholderMessage)[0]
            }

            // The rows of the shortcut dialog, top to bottom: the primary, the alternates and
            // the new alternate.
            function sequenceItems() {
                return descendants(appWindow.overlay, item => item instanceof KeySequenceItem && item.visible)
            }

            function sequences() {
                return sequenceItems().map(item => item.keySequence.toString())
            }

            function labels() {
                return sequenceItems().map(item => item.label)
            }

            // The popup item that shows `item`.
            function popupOf(item) {
                while (item.parent !== appWindow.overlay)
                    item = item.parent
                return item
            }

            function buttonIn(item, text) {
                const buttons = descendants(item, child => child instanceof QQC2.Button && child.text === text && child.visible)
                compare(buttons.length, 1, text)
                return buttons[0]
            }

            function typeText(text) {
                for (const character of text)
                    keyClick(character)
            }

            function openEditor() {
                editor = appWindow.pageStack.pushDialogLayer(editorComponent, { model: application.shortcutsModel },
                                                             { width: 600, height: 700 })
                verify(editor)
                tryVerify(() => searchFields().length === 1)
            }

            function edit(text) {
                mouseClick(rowOf(text))
                tryVerify(() => sequenceItems().length > 0)
                // Clicks reach the dialog once it has come in.
                const popup = popupOf(sequenceItems()[0])
                tryVerify(() => popup.opacity === 1 && popup.scale === 1)
                // The button boxes place their buttons when they are polished.
                waitForRendering(popup)
            }

            function record(item, key, modifiers) {
                item.startCapturing()
                keyClick(key, modifiers)
            }

            function init() {
                appWindow.requestActivate()
                tryCompare(appWindow, "active", true)
                application = createTemporaryObject(applicationComponent, testCase)
            }

            function cleanup() {
                if (editor) {
                    let gone = false
                    editor.Component.destruction.connect(() => { gone = true })
                    // Closes the shortcut dialog too: it belongs to the page.
                    editor.closeDialog()
                    tryVerify(() => gone)
                }
                tryVerify(() => sequenceItems().length === 0)
            }

            function test_listShowsActionsAndShortcuts() {
                application.addTestAction("save_quit", "Save && Quit", ["Ctrl+Shift+Q", "Alt+F4"])
                application.addTestAction("open", "&Open", ["Ctrl+O"])
                application.addTestAction("plain", "Plain")
                openEditor()
                compare(rowTexts(), ["Save & Quit", "Open", "Plain"])
                const row = rowOf("Save & Quit")
                compare(row.shortcutDisplay, "Ctrl+Shift+Q, Alt+F4")
                compare(row.Accessible.description, "Ctrl+Shift+Q, Alt+F4")
                compare(placeholder().visible, false)
            }

            function test_filterByActionName() {
                application.addTestAction("open", "&Open File")
                application.addTestAction("save", "Save")
                application.addTestAction("reopen", "Reopen")
                openEditor()
                searchField().forceActiveFocus()
                typeText("OPEN")
                tryVerify(() => rows().length === 2)
                compare(rowTexts(), ["Open File", "Reopen"])
                compare(placeholder().visible, false)

                typeText("x")
                tryVerify(() => rows().length === 0)
                compare(placeholder().visible, true)
                compare(placeholder().text, "No shortcuts found")
            }

            function test_editingAFilteredRowEditsItsAction() {
                application.addTestAction("first", "First", ["Ctrl+1"])
                application.addTestAction("second", "Second", ["Ctrl+2"])
                application.addTestAction("third", "Third", ["Ctrl+3"])
                openEditor()
                searchField().forceActiveFocus()
                typeText("thi")
                tryVerify(() => rows().length === 1)
                edit("Third")
                compare(sequences(), ["Ctrl+3", ""])
                record(sequenceItems()[0], Qt.Key_K, Qt.ControlModifier)
                compare(application.shortcutsOf("third"), ["Ctrl+K"])
                compare(application.shortcutsOf("first"), ["Ctrl+1"])
                compare(application.shortcutsOf("second"), ["Ctrl+2"])
            }

            function test_dialogRows_data() {
                return [
                    { tag: "three shortcuts", shortcuts: ["Ctrl+A", "Ctrl+B", "Ctrl+C"],
                      labels: ["Shortcut:", "Alternative:", "", ""] },
                    { tag: "one shortcut", shortcuts: ["Ctrl+A"], labels: ["Shortcut:", "Alternative:"] },
                    { tag: "no shortcut", shortcuts: [], labels: ["Shortcut:", "Alternative:"] },
                ]
            }

            function test_dialogRows(data) {
                application.addTestAction("action", "Action", data.shortcuts)
                openEditor()
                edit("Action")
                compare(labels(), data.labels)
                const shown = data.shortcuts.length > 0 ? data.shortcuts : [""]
                compare(sequences(), shown.concat([""]))
                compare(descendants(popupOf(sequenceItems()[0]), item => item instanceof Tavinoro.Heading)[0].text,
                        "Shortcut: Action")
            }

            function test_recordingIntoTheNewRowAppends() {
                application.addTestAction("action", "Action", ["Ctrl+A", "Ctrl+B", "Ctrl+C"])
                openEditor()
                edit("Action")
                const items = sequenceItems()
                record(items[items.length - 1], Qt.Key_D, Qt.ControlModifier)
                compare(application.shortcutsOf("action"), ["Ctrl+A", "Ctrl+B", "Ctrl+C", "Ctrl+D"])
                tryVerify(() => sequences().join("|") === "Ctrl+A|Ctrl+B|Ctrl+C|Ctrl+D|")
                compare(labels(), ["Shortcut:", "Alternative:", "", "", ""])
            }

            function test_recordingIntoTheNewRowOfAnActionWithoutShortcuts() {
                application.addTestAction("action", "Action")
                openEditor()
                edit("Action")
                const items = sequenceItems()
                record(items[1], Qt.Key_D, Qt.ControlModifier)
                // The only shortcut is the primary one, and the dialog shows it there.
                compare(application.shortcutsOf("action"), ["Ctrl+D"])
                tryVerify(() => sequences().join("|") === "Ctrl+D|")
                compare(labels(), ["Shortcut:", "Alternative:"])
            }

            function test_clearingThePrimaryMovesTheRowsUp() {
                application.addTestAction("action", "Action", ["Ctrl+A", "Ctrl+B", "Ctrl+C"])
                openEditor()
                edit("Action")
                mouseClick(buttonIn(sequenceItems()[0], "Clear Key Sequence"))
                compare(application.shortcutsOf("action"), ["Ctrl+B", "Ctrl+C"])
                tryVerify(() => sequences().join("|") === "Ctrl+B|Ctrl+C|")

                // The first alternate row shows Ctrl+C: an edit there replaces Ctrl+C.
                record(sequenceItems()[1], Qt.Key_D, Qt.ControlModifier)
                compare(application.shortcutsOf("action"), ["Ctrl+B", "Ctrl+D"])
                tryVerify(() => sequences().join("|") === "Ctrl+B|Ctrl+D|")
            }

            function test_resetInTheDialogShowsTheDefaults() {
                application.addTestAction("action", "Action", ["Ctrl+A", "Ctrl+B"])
                application.setShortcutsOf("action", ["Ctrl+X"])
                openEditor()
                edit("Action")
                compare(sequences(), ["Ctrl+X", ""])
                mouseClick(buttonIn(popupOf(sequenceItems()[0]), "Reset"))
                compare(application.shortcutsOf("action"), ["Ctrl+A", "Ctrl+B"])
                tryVerify(() => sequences().join("|") === "Ctrl+A|Ctrl+B|")
            }

            function test_refusedSequenceIsWrittenBack() {
                application.addTestAction("action", "Action", ["Ctrl+K", "Ctrl+L"])
                openEditor()
                edit("Action")
                record(sequenceItems()[1], Qt.Key_S, Qt.ControlModifier)
                compare(application.shortcutsOf("action"), ["Ctrl+K", "Ctrl+L"])
                compare(sequences(), ["Ctrl+K", "Ctrl+L", ""])
            }

            function test_saveStoresAndResetRestores() {
                application.addTestAction("edited", "Edited", ["Ctrl+E"])
                application.addTestAction("kept", "Kept", ["Ctrl+K"])
                openEditor()
                edit("Edited")
                record(sequenceItems()[0], Qt.Key_J, Qt.ControlModifier)
                mouseClick(buttonIn(popupOf(sequenceItems()[0]), "Close"))
                tryVerify(() => sequenceItems().length === 0)
                compare(application.storedShortcuts("edited"), "")

                mouseClick(buttonIn(editor, "Save"))
                compare(application.storedShortcuts("edited"), "Ctrl+J")
                compare(application.storedShortcuts("kept"), "")
                // Saving closes the editor's dialog layer.
                tryVerify(() => !editor)

                openEditor()
                mouseClick(buttonIn(editor, "Reset"))
                compare(application.shortcutsOf("edited"), ["Ctrl+E"])
                compare(rowOf("Edited").shortcutDisplay, "Ctrl+E")
                mouseClick(buttonIn(editor, "Save"))
                compare(application.storedShortcuts("edited"), "")
            }

            function test_takingOverAStandardShortcut() {
                application.addTestAction("action", "Action", ["Ctrl+K"])
                openEditor()
                edit("Action")
                const primary = sequenceItems()[0]
                primary.showStealStandardShortcutDialog("Conflict", "Ctrl+S is the standard Save.", "Ctrl+S")
                let apply = null
                tryVerify(() => {
                    const buttons = descendants(appWindow.overlay, item => item instanceof QQC2.Button
                                                && item.text === "Apply" && item.visible)
                    apply = buttons[0] ?? null
                    return apply !== null
                })
                waitForRendering(popupOf(apply))
                mouseClick(apply)
                tryVerify(() => application.shortcutsOf("action")[0] === "Ctrl+S")
                tryVerify(() => sequences()[0] === "Ctrl+S")
            }
        }
    }
}
