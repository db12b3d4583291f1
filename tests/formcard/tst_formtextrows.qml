import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

Item {
    id: root

    width: 600
    height: 500

    Component {
        id: fieldRow
        FormTextFieldDelegate {
            width: 400
            label: "Name"
        }
    }
    Component {
        id: areaRow
        FormTextAreaDelegate {
            width: 400
            label: "Notes"
        }
    }

    Component {
        id: tabChain
        Column {
            property alias before: before
            property alias field: field
            property alias area: area
            width: 400
            QQC2.Button {
                id: before
                text: "Before"
            }
            FormTextFieldDelegate {
                id: field
                width: 400
                label: "Field"
            }
            FormTextAreaDelegate {
                id: area
                width: 400
                label: "Area"
            }
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    TestCase {
        name: "FormTextRows"
        when: windowShown

        function cleanup() {
            mouseRelease(root, 599, 499)
            mouseMove(root, 599, 499)
        }

        function header(row) {
            return row.contentItem.children[0]
        }
        function caption(row) {
            return header(row).children[0]
        }
        function counter(row) {
            return header(row).children[1]
        }
        function editor(row) {
            const second = row.contentItem.children[1]
            return second instanceof QQC2.TextArea ? second : second.children[0]
        }
        function statusOf(row) {
            return row.contentItem.children[2]
        }

        function test_counter_data() {
            const neutral = Tavinoro.Theme.neutralTextColor
            const normal = Tavinoro.Theme.textColor
            return [
                { tag: "field default", component: fieldRow, typed: "abc", shown: false },
                { tag: "field below", component: fieldRow, max: 10, typed: "abc", shown: true, text: "3/10", color: normal },
                { tag: "field at the limit", component: fieldRow, max: 10, typed: "abcdefghij", shown: true, text: "10/10", color: neutral },
                { tag: "field refuses more", component: fieldRow, max: 10, typed: "abcdefghijk", shown: true, text: "10/10", color: neutral, length: 10 },
                { tag: "area default", component: areaRow, typed: "abc", shown: false },
                { tag: "area at the limit", component: areaRow, max: 10, typed: "abcdefghij", shown: true, text: "10/10", color: neutral },
                { tag: "area over the limit", component: areaRow, max: 10, typed: "abcdefghijk", shown: true, text: "11/10", color: neutral, length: 11 },
                { tag: "area limit zero", component: areaRow, max: 0, typed: "", shown: true, text: "0/0", color: neutral },
            ]
        }

        // The counter shows while a limit is set, turns neutral at the limit and beyond; the
        // field stops at its maximum, the area does not.
        function test_counter(data) {
            const row = createTemporaryObject(data.component, root)
            if (data.max !== undefined)
                row.maximumLength = data.max
            row.forceActiveFocus()
            for (const c of data.typed)
                keyClick(c)
            compare(row.text.length, data.length !== undefined ? data.length : data.typed.length)
            compare(counter(row).visible, data.shown)
            if (!data.shown)
                return
            compare(counter(row).text, data.text)
            compare(counter(row).color, data.color)
        }

        function test_counterKeepsWidth() {
            const row = createTemporaryObject(fieldRow, root)
            row.maximumLength = 100
            waitForItemPolished(header(row))
            const width = counter(row).width
            row.text = "a"
            waitForItemPolished(header(row))
            compare(counter(row).width, width)
            verify(width >= counter(row).implicitWidth)
        }

        function test_programmaticText_data() {
            return [
                { tag: "field", component: fieldRow, edits: true },
                { tag: "area", component: areaRow, edits: false },
            ]
        }

        // Text set by the application fills the editor without textEdited; typing updates text.
        function test_programmaticText(data) {
            const row = createTemporaryObject(data.component, root)
            const edited = data.edits ? signalSpy.createObject(row, { target: row, signalName: "textEdited" }) : null
            row.text = "set"
            compare(editor(row).text, "set")
            if (edited)
                compare(edited.count, 0)
            row.forceActiveFocus()
            editor(row).cursorPosition = 3
            keyClick("x")
            compare(row.text, "setx")
            if (edited)
                compare(edited.count, 1)
        }

        // Tab reaches the rows, which give the focus to their editors; the editors are not tab
        // stops of their own.
        function test_tabFocusesEditor() {
            const chain = createTemporaryObject(tabChain, root)
            chain.before.forceActiveFocus()
            keyClick(Qt.Key_Tab)
            verify(chain.field.fieldActiveFocus)
            keyClick(Qt.Key_Tab)
            verify(chain.area.fieldActiveFocus)
        }

        function test_captionClickFocusesEditor_data() {
            return [
                { tag: "field", component: fieldRow },
                { tag: "area", component: areaRow },
            ]
        }

        function test_captionClickFocusesEditor(data) {
            const row = createTemporaryObject(data.component, root)
            waitForItemPolished(row.contentItem)
            mouseClick(caption(row), 2, caption(row).height / 2)
            verify(row.fieldActiveFocus)
            compare(caption(row).text, row.label)
            compare(editor(row).Accessible.name, row.label)
            compare(row.Accessible.role, Accessible.EditableText)
        }

        function test_statusMessage_data() {
            return [
                { tag: "field", component: fieldRow },
                { tag: "area", component: areaRow },
            ]
        }

        function test_statusMessage(data) {
            const row = createTemporaryObject(data.component, root)
            const message = statusOf(row)
            compare(message.visible, false)
            compare(message.Layout.topMargin, 0)
            row.statusMessage = "Taken"
            compare(message.visible, true)
            compare(message.text, "Taken")
            compare(message.type, Tavinoro.MessageType.Information)
            compare(message.Layout.topMargin, Tavinoro.Units.smallSpacing)
            row.status = Tavinoro.MessageType.Error
            compare(message.type, Tavinoro.MessageType.Error)
        }

        function test_disabledCaption() {
            const row = createTemporaryObject(fieldRow, root)
            row.maximumLength = 5
            const normal = counter(row).color
            row.enabled = false
            compare(caption(row).color, Tavinoro.Theme.disabledTextColor)
            compare(counter(row).color, normal)
        }

        // Trailing items stand right of the field, small spacing apart, and the field shrinks.
        function test_trailingItems() {
            const row = createTemporaryObject(fieldRow, root)
            waitForItemPolished(row.contentItem)
            const field = editor(row)
            const fullWidth = field.width
            row.trailing = [
                createTemporaryQmlObject("import QtQuick; Item { implicitWidth: 30; implicitHeight: 10 }", root),
                createTemporaryQmlObject("import QtQuick; Item { implicitWidth: 20; implicitHeight: 10 }", root),
            ]
            const line = field.parent
            const small = Tavinoro.Units.smallSpacing
            compare(line.children[0], field)
            tryCompare(field, "width", fullWidth - 30 - 20 - 2 * small)
            const first = row.trailing[0]
            const second = row.trailing[1]
            const firstPos = first.mapToItem(line, 0, 0)
            const secondPos = second.mapToItem(line, 0, 0)
            const ltr = !row.mirrored
            if (ltr) {
                compare(firstPos.x, field.x + field.width + small)
                compare(secondPos.x, firstPos.x + 30 + small)
            } else {
                compare(firstPos.x + 30 + small, field.x)
                compare(secondPos.x + 20 + small, firstPos.x)
            }
        }

        function test_forwardedFunctions() {
            const row = createTemporaryObject(fieldRow, root)
            row.text = "hello"
            row.insert(0, ">")
            compare(row.text, ">hello")
            row.select(1, 3)
            compare(editor(row).selectedText, "he")
            row.selectAll()
            compare(editor(row).selectedText, ">hello")
            row.clear()
            compare(row.text, "")
        }
    }
}
