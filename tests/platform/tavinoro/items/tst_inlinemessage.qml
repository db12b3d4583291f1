import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 400
    height: 300

    Component {
        id: messageComponent
        Tavinoro.InlineMessage { width: 300 }
    }

    TestCase {
        name: "InlineMessage"
        when: windowShown

        function findIcon(item) {
            for (const child of Array.from(item.children)) {
                if (child instanceof Tavinoro.Icon)
                    return child
                const found = findIcon(child)
                if (found)
                    return found
            }
            return null
        }

        function test_lookFollowsType_data() {
            return [
                { tag: "information", type: Tavinoro.MessageType.Information, icon: "data-information",
                  background: Tavinoro.Theme.activeBackgroundColor, frame: Tavinoro.Theme.activeTextColor },
                { tag: "positive", type: Tavinoro.MessageType.Positive, icon: "emblem-success",
                  background: Tavinoro.Theme.positiveBackgroundColor, frame: Tavinoro.Theme.positiveTextColor },
                { tag: "warning", type: Tavinoro.MessageType.Warning, icon: "data-warning",
                  background: Tavinoro.Theme.neutralBackgroundColor, frame: Tavinoro.Theme.neutralTextColor },
                { tag: "error", type: Tavinoro.MessageType.Error, icon: "data-error",
                  background: Tavinoro.Theme.negativeBackgroundColor, frame: Tavinoro.Theme.negativeTextColor },
            ]
        }

        function test_lookFollowsType(data) {
            const message = createTemporaryObject(messageComponent, root, { type: data.type, text: "Saved." })
            compare(findIcon(message).source, data.icon)
            compare(message.background.color, data.background)
            compare(message.background.border.color, data.frame)
        }

        function test_informationByDefault() {
            const message = createTemporaryObject(messageComponent, root)
            compare(message.type, Tavinoro.MessageType.Information)
            compare(findIcon(message).source, "data-information")
        }

        function test_longTextWrapsAndGrows() {
            const message = createTemporaryObject(messageComponent, root, { text: "Short." })
            const oneLine = message.implicitHeight
            message.text = "A text long enough to need several lines in a message only three hundred pixels wide, "
                           + "so that the message grows downwards instead of reaching past its edge."
            tryVerify(() => message.implicitHeight > oneLine)
            compare(message.width, 300)
        }

        function test_textFollowsMirroring_data() {
            return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
        }

        function test_textFollowsMirroring(data) {
            const message = createTemporaryObject(messageComponent, root, { text: "The file doesn't exist." })
            message.LayoutMirroring.childrenInherit = true
            message.LayoutMirroring.enabled = data.mirrored
            const label = Array.from(message.contentItem.children).find(child => child instanceof Text)
            verify(label)
            compare(label.effectiveHorizontalAlignment, data.mirrored ? Text.AlignRight : Text.AlignLeft)
        }

        function test_accessibleNameIsText() {
            const message = createTemporaryObject(messageComponent, root, { text: "The file doesn't exist." })
            compare(message.Accessible.name, "The file doesn't exist.")
        }
    }
}
