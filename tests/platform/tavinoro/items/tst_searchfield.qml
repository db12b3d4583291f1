import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 400
    height: 200

    TestCase {
        id: testCase

        name: "SearchField"
        when: windowShown

        Component {
            id: fieldComponent
            Tavinoro.SearchField { width: 300 }
        }

        Component {
            id: mirroredComponent
            Item {
                property alias field: mirroredField
                LayoutMirroring.enabled: true
                LayoutMirroring.childrenInherit: true
                Tavinoro.SearchField { id: mirroredField; width: 300 }
            }
        }

        SignalSpy {
            id: acceptedSpy
            signalName: "accepted"
        }

        function createField(properties) {
            const field = createTemporaryObject(fieldComponent, root, properties)
            acceptedSpy.clear()
            acceptedSpy.target = field
            return field
        }

        function test_defaults() {
            const field = createField({})
            verify(field.autoAccept)
            verify(!field.delaySearch)
            compare(field.placeholderText, "Search…")
        }

        function test_typingAccepts_data() {
            return [
                { tag: "autoAccept", autoAccept: true, whileTyping: 3 },
                { tag: "manual", autoAccept: false, whileTyping: 0 },
            ]
        }

        function test_typingAccepts(data) {
            const field = createField({ autoAccept: data.autoAccept })
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_B)
            keyClick(Qt.Key_C)
            compare(field.text, "abc")
            compare(acceptedSpy.count, data.whileTyping)
            // Return accepts in both modes.
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, data.whileTyping + 1)
        }

        function test_delayedSearchWaitsForAPause() {
            const field = createField({ delaySearch: true, __delay: 500 })
            // Typing for longer than the pause, with short gaps, accepts nothing yet.
            for (const text of ["a", "ab", "abc", "abcd", "abcde", "abcdef"]) {
                field.text = text
                wait(100)
            }
            compare(acceptedSpy.count, 0)
            acceptedSpy.wait(field.__delay * 4)
            compare(acceptedSpy.count, 1)
            wait(field.__delay * 2)
            compare(acceptedSpy.count, 1)
        }

        function test_delayIsTwoAndAHalfSeconds() {
            const field = createField({ delaySearch: true })
            compare(field.__delay, 2500)
        }

        function test_returnDuringThePauseAcceptsOnce() {
            const field = createField({ delaySearch: true, __delay: 200 })
            field.forceActiveFocus()
            keyClick(Qt.Key_A)
            keyClick(Qt.Key_Return)
            compare(acceptedSpy.count, 1)
            wait(field.__delay * 2)
            compare(acceptedSpy.count, 1)
        }

        function test_clearButton_data() {
            return [
                { tag: "autoAccept", autoAccept: true, delaySearch: false, accepts: 1 },
                { tag: "delayed", autoAccept: true, delaySearch: true, accepts: 1 },
                { tag: "manual", autoAccept: false, delaySearch: false, accepts: 0 },
            ]
        }

        function test_clearButton(data) {
            const field = createField({ autoAccept: data.autoAccept, delaySearch: data.delaySearch, __delay: 200 })
            const button = field.__clearButton
            verify(!button.visible)
            field.text = "query"
            verify(button.visible)
            wait(field.__delay * 2)
            acceptedSpy.clear()
            mouseClick(button)
            compare(field.text, "")
            verify(!button.visible)
            // A cleared search applies at once, also when searches wait for a pause.
            compare(acceptedSpy.count, data.accepts)
            wait(field.__delay * 2)
            compare(acceptedSpy.count, data.accepts)
        }

        function test_iconAndButtonStayOutOfTheText() {
            const field = createField({ text: "query" })
            const button = field.__clearButton
            verify(field.leftPadding >= Tavinoro.Units.iconSizes.sizeForLabels)
            verify(field.width - field.rightPadding <= button.x)
        }

        // The search terms and the placeholder start at the icon, on either side.
        function test_textStartsBesideTheIcon_data() {
            return [
                { tag: "left to right", mirrored: false, text: "", alignment: Text.AlignLeft },
                { tag: "right to left", mirrored: true, text: "", alignment: Text.AlignRight },
                { tag: "right to left, typed", mirrored: true, text: "query", alignment: Text.AlignRight },
            ]
        }

        function test_textStartsBesideTheIcon(data) {
            const field = data.mirrored ? createTemporaryObject(mirroredComponent, root).field : createField({})
            field.text = data.text
            compare(field.effectiveHorizontalAlignment, data.alignment)
        }
    }
}
