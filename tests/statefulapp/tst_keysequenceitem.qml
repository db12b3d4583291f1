import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.statefulapp.private

Item {
    id: root

    Component {
        id: itemComponent

        KeySequenceItem {
            label: "Shortcut:"
            width: 400
        }
    }

    Component {
        id: buttonComponent

        QQC2.Button {
            text: "Elsewhere"
        }
    }

    Tavinoro.ApplicationWindow {
        id: appWindow

        width: 500
        height: 300
        visible: true

        // Here, so that key presses reach the window the row records in.
        TestCase {
            id: testCase

            name: "KeySequenceItem"
            when: windowShown

            function makeItem(properties) {
                const item = createTemporaryObject(itemComponent, appWindow.contentItem, properties || {})
                verify(item)
                return item
            }

            // The buttons in the row's order: main, clear, cancel.
            function buttons(item) {
                return Array.from(item.contentItem.children[1].children).filter(child => child instanceof QQC2.Button)
            }

            function caption(item) {
                return item.contentItem.children[0]
            }

            function record(item, key, modifiers) {
                item.startCapturing()
                verify(buttons(item)[0].activeFocus)
                keyClick(key, modifiers)
            }

            SignalSpy {
                id: modifiedSpy
                signalName: "keySequenceModified"
            }

            function init() {
                appWindow.requestActivate()
                tryCompare(appWindow, "active", true)
                modifiedSpy.clear()
            }

            function test_recordsTheKeysPressed() {
                const item = makeItem()
                modifiedSpy.target = item
                record(item, Qt.Key_K, Qt.ControlModifier | Qt.AltModifier)
                compare(item.keySequence.toString(), "Ctrl+Alt+K")
                compare(modifiedSpy.count, 1)
                compare(buttons(item)[0].checked, false)
                compare(buttons(item)[0].text, " Ctrl+Alt+K ")
            }

            function test_mainButtonText_data() {
                return [
                    { tag: "no shortcut", sequence: "", recording: false, text: " None " },
                    { tag: "recording", sequence: "", recording: true, text: " Input ... " },
                    { tag: "shortcut", sequence: "Ctrl+K", recording: false, text: " Ctrl+K " },
                    // Not a mnemonic marker: the button shows the key.
                    { tag: "ampersand key", sequence: "&", recording: false, text: " && " },
                    { tag: "first ampersand only", sequence: "Ctrl+&, &", recording: false, text: " Ctrl+&&, & " },
                ]
            }

            function test_mainButtonText(data) {
                const item = makeItem({ keySequence: data.sequence })
                if (data.recording)
                    item.startCapturing()
                compare(buttons(item)[0].text, data.text)
                if (data.recording)
                    mouseClick(buttons(item)[0])
                compare(buttons(item)[0].checked, false)
            }

            function test_standardShortcutIsRefused_data() {
                return [
                    { tag: "default check", flags: -1, expected: "Ctrl+K" },
                    { tag: "standard shortcuts", flags: KeySequenceHelper.StandardShortcuts, expected: "Ctrl+K" },
                    { tag: "no check", flags: KeySequenceHelper.None, expected: "Ctrl+S" },
                    { tag: "global shortcuts only", flags: KeySequenceHelper.GlobalShortcuts, expected: "Ctrl+S" },
                ]
            }

            function test_standardShortcutIsRefused(data) {
                const item = makeItem({ keySequence: "Ctrl+K" })
                if (data.flags >= 0)
                    item.checkForConflictsAgainst = data.flags
                modifiedSpy.target = item
                record(item, Qt.Key_S, Qt.ControlModifier)
                compare(item.keySequence.toString(), data.expected)
                // A refused sequence still counts as a change: the editor writes the old one back.
                compare(modifiedSpy.count, 1)
                compare(buttons(item)[0].checked, false)
            }

            function test_secondClickCancels() {
                const item = makeItem({ keySequence: "Ctrl+K" })
                modifiedSpy.target = item
                const main = buttons(item)[0]
                mouseClick(main)
                compare(main.checked, true)
                compare(main.text, " Input ... ")
                mouseClick(main)
                compare(main.checked, false)
                compare(main.text, " Ctrl+K ")
                // Recording has stopped: keys no longer change the row.
                keyClick(Qt.Key_J, Qt.ControlModifier)
                compare(item.keySequence.toString(), "Ctrl+K")
                compare(modifiedSpy.count, 0)
            }

            function test_focusLossCancels() {
                const item = makeItem({ keySequence: "Ctrl+K" })
                const other = createTemporaryObject(buttonComponent, appWindow.contentItem, { y: 200 })
                modifiedSpy.target = item
                item.startCapturing()
                other.forceActiveFocus()
                compare(buttons(item)[0].checked, false)
                compare(item.keySequence.toString(), "Ctrl+K")
                compare(modifiedSpy.count, 0)
            }

            function test_cancelButton() {
                const item = makeItem({ keySequence: "Ctrl+K" })
                const cancel = buttons(item)[2]
                compare(cancel.visible, false)
                item.startCapturing()
                compare(cancel.visible, true)
                compare(buttons(item)[1].visible, false)
                mouseClick(cancel)
                compare(buttons(item)[0].checked, false)
                compare(cancel.visible, false)
                compare(item.keySequence.toString(), "Ctrl+K")
            }

            function test_cancelButtonCanBeHidden() {
                const item = makeItem({ showCancelButton: false })
                item.startCapturing()
                compare(buttons(item)[2].visible, false)
                mouseClick(buttons(item)[0])
            }

            function test_clearButton() {
                const item = makeItem({ keySequence: "Ctrl+K" })
                modifiedSpy.target = item
                const clear = buttons(item)[1]
                verify(clear.visible)
                verify(clear.enabled)
                mouseClick(clear)
                verify(item.keySequence.toString() === "")
                compare(modifiedSpy.count, 1)
                compare(clear.enabled, false)
                compare(buttons(item)[0].text, " None ")

                const hidden = makeItem({ showClearButton: false })
                compare(buttons(hidden)[1].visible, false)
            }

            function test_clearButtonIconFollowsLayoutDirection() {
                const item = makeItem()
                const expected = Application.layoutDirection === Qt.LeftToRight ? "edit-clear-locationbar-rtl"
                                                                                 : "edit-clear-locationbar-ltr"
                compare(buttons(item)[1].icon.name, expected)
                compare(buttons(item)[1].text, "Clear Key Sequence")
                compare(buttons(item)[2].text, "Cancel Key Sequence Recording")
            }

            function test_captionHiddenWhenEmpty() {
                compare(caption(makeItem()).visible, true)
                compare(caption(makeItem()).text, "Shortcut:")
                compare(caption(makeItem({ label: "" })).visible, false)
            }

            function test_stealStandardShortcut() {
                const item = makeItem({ keySequence: "Ctrl+K" })
                modifiedSpy.target = item
                item.stealStandardShortcut("Ctrl+S")
                // A second request in the wait replaces the sequence; one change comes.
                item.stealStandardShortcut("Ctrl+Q")
                compare(item.keySequence.toString(), "Ctrl+K")
                tryCompare(modifiedSpy, "count", 1)
                compare(item.keySequence.toString(), "Ctrl+Q")
            }
        }
    }
}
