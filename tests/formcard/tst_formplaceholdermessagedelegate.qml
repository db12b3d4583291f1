import QtQuick
import QtQuick.Layouts
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

Item {
    id: root

    width: 500
    height: 400

    Component {
        id: placeholderComponent
        FormPlaceholderMessageDelegate {
            width: 400
            text: "No accounts yet"
            explanation: "Add one with the button above."
        }
    }

    SignalSpy {
        id: activatedSpy
        signalName: "linkActivated"
    }

    SignalSpy {
        id: hoveredSpy
        signalName: "linkHovered"
    }

    TestCase {
        name: "FormPlaceholderMessageDelegate"
        when: windowShown

        function init() {
            activatedSpy.clear()
            hoveredSpy.clear()
        }

        function makePlaceholder(properties) {
            const placeholder = createTemporaryObject(placeholderComponent, root, properties || {})
            waitForItemPolished(placeholder.contentItem)
            return placeholder
        }

        // Icon, title and explanation, in this order.
        function partsOf(placeholder) {
            const children = placeholder.contentItem.children
            return { icon: children[0], title: children[1], explanation: children[2] }
        }

        function test_settings() {
            const placeholder = makePlaceholder()
            compare(placeholder.background, null)
            compare(placeholder.topPadding, Tavinoro.Units.gridUnit)
            compare(placeholder.bottomPadding, Tavinoro.Units.gridUnit)
            compare(placeholder.leftPadding, FormCardUnits.horizontalPadding)
            compare(placeholder.icon.width, Tavinoro.Units.iconSizes.medium)
            compare(placeholder.Accessible.description, "Add one with the button above.")
            const parts = partsOf(placeholder)
            compare(parts.title.level, 3)
            compare(parts.title.type, Tavinoro.Heading.Primary)
            compare(parts.title.horizontalAlignment, Text.AlignHCenter)
            compare(parts.explanation.horizontalAlignment, Text.AlignHCenter)
        }

        function test_iconSource_data() {
            const picture = Qt.resolvedUrl("data/placeholder.svg").toString()
            return [
                { tag: "none", name: "", source: "", expected: "" },
                { tag: "name", name: "mail-unread", source: "", expected: "mail-unread" },
                { tag: "source", name: "", source: picture, expected: picture },
                { tag: "source before name", name: "mail-unread", source: picture, expected: picture },
            ]
        }

        function test_iconSource(data) {
            const placeholder = makePlaceholder({ "icon.name": data.name, "icon.source": data.source })
            const icon = partsOf(placeholder).icon
            compare(icon.source.toString(), data.expected)
            compare(icon.visible, data.expected !== "")
        }

        // A part that is not shown takes no room, and no spacing either.
        function test_emptyPartsTakeNoRoom_data() {
            return [
                { tag: "all", iconName: "mail-unread", text: "Title", explanation: "Explanation" },
                { tag: "no icon", iconName: "", text: "Title", explanation: "Explanation" },
                { tag: "no title", iconName: "mail-unread", text: "", explanation: "Explanation" },
                { tag: "no explanation", iconName: "mail-unread", text: "Title", explanation: "" },
            ]
        }

        function test_emptyPartsTakeNoRoom(data) {
            const placeholder = makePlaceholder({ "icon.name": data.iconName, text: data.text, explanation: data.explanation })
            const parts = partsOf(placeholder)
            compare(parts.icon.visible, data.iconName !== "")
            compare(parts.title.visible, data.text !== "")
            compare(parts.explanation.visible, data.explanation !== "")
            const shown = [parts.icon, parts.title, parts.explanation].filter(part => part.visible)
            let height = Tavinoro.Units.smallSpacing * (shown.length - 1)
            for (const part of shown)
                height += part === parts.icon ? placeholder.icon.height : part.implicitHeight
            compare(placeholder.contentItem.implicitHeight, height)
            compare(placeholder.implicitHeight, height + Tavinoro.Units.gridUnit * 2)
        }

        function test_hiddenRowHidesItsContent() {
            const placeholder = makePlaceholder()
            verify(placeholder.contentItem.visible)
            placeholder.visible = false
            compare(placeholder.contentItem.visible, false)
            placeholder.visible = true
            verify(placeholder.contentItem.visible)
        }

        function test_linksOfTheExplanation() {
            const placeholder = makePlaceholder({
                explanation: "<a href=\"https://example.org/help\">Help</a>",
            })
            activatedSpy.target = placeholder
            hoveredSpy.target = placeholder
            const label = partsOf(placeholder).explanation
            // The link is the whole centred text: its middle is the label's.
            mouseMove(label, label.width / 2, label.height / 2)
            tryCompare(placeholder, "hoveredLink", "https://example.org/help")
            verify(hoveredSpy.count > 0)
            compare(hoveredSpy.signalArguments[hoveredSpy.count - 1][0], "https://example.org/help")
            mouseClick(label, label.width / 2, label.height / 2)
            compare(activatedSpy.count, 1)
            compare(activatedSpy.signalArguments[0][0], "https://example.org/help")
            mouseMove(root, root.width - 1, root.height - 1)
            tryCompare(placeholder, "hoveredLink", "")
        }
    }
}
