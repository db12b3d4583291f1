import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

Item {
    id: root

    width: 600
    height: 400

    Component {
        id: comboRow
        FormComboBoxDelegate {
            width: 400
            text: "Colour"
            model: ["Red", "Green", "Blue"]
        }
    }

    Component {
        id: windowWithRow
        Tavinoro.ApplicationWindow {
            property alias row: row
            visible: true
            FormComboBoxDelegate {
                id: row
                width: 400
                text: "Colour"
                model: ["Red", "Green", "Blue"]
                displayMode: FormComboBoxDelegate.Page
            }
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    TestCase {
        name: "FormComboBox"
        when: windowShown

        function cleanup() {
            Tavinoro.Settings.reset()
        }

        function comboOf(row) {
            return row.contentItem.children[1]
        }
        function caption(row) {
            return row.contentItem.children[0].children[0]
        }

        function openDialog(row) {
            mouseClick(caption(row), 2, caption(row).height / 2)
            const dialog = row._selectionDialogItem
            verify(dialog)
            tryCompare(dialog, "opened", true)
            return dialog
        }

        function test_mobileDialogChoice() {
            Tavinoro.Settings.isMobile = true
            const row = createTemporaryObject(comboRow, root)
            compare(row.displayMode, FormComboBoxDelegate.Dialog)
            verify(!comboOf(row).visible)
            compare(row.contentItem.children[0].children[1].text, "Red")
            const activated = signalSpy.createObject(row, { target: row, signalName: "activated" })
            const dialog = openDialog(row)
            verify(dialog.modal)
            compare(dialog.title, "Colour")
            compare(dialog.x, Math.round((dialog.parent.width - dialog.width) / 2))
            const list = findChild(dialog.contentItem, "entries")
            waitForItemPolished(list)
            const entry = list.itemAtIndex(2)
            mouseClick(entry)
            compare(row.currentIndex, 2)
            compare(activated.count, 1)
            compare(activated.signalArguments[0][0], 2)
            tryCompare(row, "_selectionDialogItem", null)
        }

        function test_escapeChangesNothing() {
            Tavinoro.Settings.isMobile = true
            const row = createTemporaryObject(comboRow, root)
            const activated = signalSpy.createObject(row, { target: row, signalName: "activated" })
            const dialog = openDialog(row)
            keyClick(Qt.Key_Escape)
            tryCompare(row, "_selectionDialogItem", null)
            compare(row.currentIndex, 0)
            compare(activated.count, 0)
        }

        // Moving through the dialog's list chooses at once, without activated.
        function test_keyboardNavigationWritesIndex() {
            Tavinoro.Settings.isMobile = true
            const row = createTemporaryObject(comboRow, root)
            const activated = signalSpy.createObject(row, { target: row, signalName: "activated" })
            const dialog = openDialog(row)
            const list = findChild(dialog.contentItem, "entries")
            list.forceActiveFocus()
            keyClick(Qt.Key_Down)
            compare(row.currentIndex, 1)
            compare(activated.count, 0)
            dialog.close()
        }

        function test_longListDialogHeight() {
            Tavinoro.Settings.isMobile = true
            const row = createTemporaryObject(comboRow, root)
            let entries = []
            for (let i = 0; i < 100; ++i)
                entries.push("Entry " + i)
            row.model = entries
            const dialog = openDialog(row)
            compare(dialog.height, root.height - Tavinoro.Units.gridUnit * 2)
            const separator = findChild(dialog.contentItem, "topSeparator")
            const list = findChild(dialog.contentItem, "entries")
            verify(!separator.visible)
            list.contentY = 200
            verify(separator.visible)
            dialog.close()
        }

        function test_comboBoxMode() {
            const row = createTemporaryObject(comboRow, root)
            compare(row.displayMode, FormComboBoxDelegate.ComboBox)
            verify(!row.background.visible)
            compare(row.focusPolicy, Qt.NoFocus)
            compare(comboOf(row).focusPolicy, Qt.StrongFocus)
            verify(!row.contentItem.children[0].children[1].visible)
            mouseMove(row, 10, 10)
            mouseClick(caption(row), 2, caption(row).height / 2)
            tryCompare(comboOf(row).popup, "visible", true)
            comboOf(row).popup.close()
        }

        function test_emptyModel() {
            const row = createTemporaryObject(comboRow, root)
            row.model = []
            compare(row.currentIndex, -1)
            compare(row.displayText, "")
            compare(row.count, 0)
            compare(row.indexOfValue("Nothing"), -1)
        }

        function test_indexOfValue() {
            const row = createTemporaryObject(comboRow, root)
            row.model = [{ name: "One", value: 1 }, { name: "Two", value: 2 }]
            row.textRole = "name"
            row.valueRole = "value"
            compare(row.indexOfValue(2), 1)
            compare(row.indexOfValue(3), -1)
            row.currentIndex = 1
            compare(row.currentText, "Two")
            compare(row.currentValue, 2)
        }

        // A page the user left is gone: closing it later does nothing.
        function test_pageLeftByUser() {
            const window = createTemporaryObject(windowWithRow, null)
            const row = window.row
            row.clicked()
            const page = row._selectionPageItem
            verify(page)
            compare(page.title, "Colour")
            page.__dialogLayer.close()
            tryCompare(row, "_selectionPageItem", null)
            row.closeDialog()
        }

        function test_pageClosedByRow() {
            const window = createTemporaryObject(windowWithRow, null)
            const row = window.row
            row.clicked()
            const layer = row._selectionPageItem.__dialogLayer
            tryCompare(layer, "opened", true)
            const closed = signalSpy.createObject(root, { target: layer, signalName: "closed" })
            row.closeDialog()
            compare(row._selectionPageItem, null)
            tryCompare(closed, "count", 1)
            closed.destroy()
        }
    }
}
