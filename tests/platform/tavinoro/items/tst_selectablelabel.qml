import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 400
    height: 300

    TestCase {
        id: testCase

        name: "SelectableLabel"
        when: windowShown

        Component {
            id: labelComponent
            Tavinoro.SelectableLabel { width: 200 }
        }

        SignalSpy {
            id: activatedSpy
            signalName: "linkActivated"
        }

        function init() {
            activatedSpy.clear()
        }

        function test_readOnlyAndSelectable() {
            const label = createTemporaryObject(labelComponent, root, { text: "Some text to select" })
            verify(label.readOnly)
            verify(label.selectByMouse)
            compare(label.background, null)
            label.selectAll()
            compare(label.selectedText, label.text)
        }

        function test_wrapsByDefault() {
            const label = createTemporaryObject(labelComponent, root, { text: "word ".repeat(60) })
            verify(label.lineCount > 1)
            label.wrapMode = Text.NoWrap
            compare(label.lineCount, 1)
        }

        function test_linkActivates() {
            const label = createTemporaryObject(labelComponent, root,
                                                { text: "<a href=\"https://example.org/\">a link to follow</a> after it" })
            activatedSpy.target = label
            const start = label.positionToRectangle(0)
            const link = label.linkAt(start.x + 4, start.y + start.height / 2)
            compare(link, "https://example.org/")
            mouseClick(label, start.x + 4, start.y + start.height / 2)
            compare(activatedSpy.count, 1)
            compare(activatedSpy.signalArguments[0][0], "https://example.org/")
        }

        function test_hoveredLinkFollowsTheMouse() {
            const label = createTemporaryObject(labelComponent, root,
                                                { text: "<a href=\"https://example.org/\">a link to follow</a> and plain text after it" })
            const start = label.positionToRectangle(0)
            mouseMove(label, start.x + 4, start.y + start.height / 2)
            tryCompare(label, "hoveredLink", "https://example.org/")
            const end = label.positionToRectangle(label.length - 1)
            mouseMove(label, end.x, end.y + end.height / 2)
            tryCompare(label, "hoveredLink", "")
        }
    }
}
