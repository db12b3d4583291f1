import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 400
    height: 200

    Component {
        id: messageComponent

        Tavinoro.InlineMessage {
            width: 300
        }
    }

    TestCase {
        name: "InlineMessage"
        when: windowShown

        function test_frameFollowsTheType_data() {
            return [
                { tag: "information", type: Tavinoro.MessageType.Information, color: Tavinoro.Theme.activeTextColor },
                { tag: "positive", type: Tavinoro.MessageType.Positive, color: Tavinoro.Theme.positiveTextColor },
                { tag: "warning", type: Tavinoro.MessageType.Warning, color: Tavinoro.Theme.neutralTextColor },
                { tag: "error", type: Tavinoro.MessageType.Error, color: Tavinoro.Theme.negativeTextColor },
            ]
        }

        function test_frameFollowsTheType(data) {
            const message = createTemporaryObject(messageComponent, root, { type: data.type, text: "Saved." })
            compare(message.background.border.color, data.color)
            compare(message.background.color, Qt.alpha(data.color, 0.2))
            compare(message.Accessible.name, "Saved.")
        }

        function test_longTextWraps() {
            const message = createTemporaryObject(messageComponent, root, { text: "A message. ".repeat(20) })
            const brief = createTemporaryObject(messageComponent, root, { text: "A message." })
            verify(brief.implicitHeight > 0)
            // Laid out at its width: the long text takes more lines.
            tryVerify(() => message.implicitHeight > brief.implicitHeight * 2)
            compare(message.width, 300)
        }
    }
}
