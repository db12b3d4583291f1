import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 400
    height: 300

    TestCase {
        id: testCase

        name: "Action"
        when: windowShown

        Component {
            id: plainAction
            QQC2.Action { text: "Plain" }
        }

        Component {
            id: frameworkAction
            Tavinoro.Action { text: "Framework" }
        }

        Component {
            id: parentAction
            Tavinoro.Action {
                text: "Parent"
                Tavinoro.Action { text: "First" }
                Tavinoro.Action { separator: true }
                QQC2.Action { text: "Plain child" }
            }
        }

        function test_instanceOfTellsFrameworkActionsApart() {
            const plain = createTemporaryObject(plainAction, root)
            const own = createTemporaryObject(frameworkAction, root)
            verify(own instanceof Tavinoro.Action)
            verify(own instanceof QQC2.Action)
            verify(!(plain instanceof Tavinoro.Action))
            verify(plain instanceof QQC2.Action)
        }

        function test_defaults() {
            const action = createTemporaryObject(frameworkAction, root)
            compare(action.visible, true)
            compare(action.tooltip, "")
            compare(action.displayHint, Tavinoro.DisplayHint.NoPreference)
            compare(action.children.length, 0)
            compare(action.separator, false)
            compare(action.displayComponent, null)
            compare(action.autoExclusive, false)
        }

        function test_nestedObjectsBecomeChildren() {
            const action = createTemporaryObject(parentAction, root)
            compare(action.children.length, 3)
            compare(action.children[0].text, "First")
            verify(action.children[1].separator)
            verify(!(action.children[2] instanceof Tavinoro.Action))
        }

        function test_displayHintFlags_data() {
            return [
                { tag: "none", hint: Tavinoro.DisplayHint.NoPreference, iconOnly: false, keepVisible: false },
                { tag: "iconOnly", hint: Tavinoro.DisplayHint.IconOnly, iconOnly: true, keepVisible: false },
                { tag: "keepVisible", hint: Tavinoro.DisplayHint.KeepVisible, iconOnly: false, keepVisible: true },
                { tag: "both", hint: Tavinoro.DisplayHint.IconOnly | Tavinoro.DisplayHint.KeepVisible,
                  iconOnly: true, keepVisible: true },
                { tag: "others", hint: Tavinoro.DisplayHint.AlwaysHide | Tavinoro.DisplayHint.HideChildIndicator,
                  iconOnly: false, keepVisible: false },
            ]
        }

        function test_displayHintFlags(data) {
            const action = createTemporaryObject(frameworkAction, root, { displayHint: data.hint })
            compare((action.displayHint & Tavinoro.DisplayHint.IconOnly) !== 0, data.iconOnly)
            compare((action.displayHint & Tavinoro.DisplayHint.KeepVisible) !== 0, data.keepVisible)
        }

        function test_flagsAreDistinctBits() {
            const flags = [Tavinoro.DisplayHint.IconOnly, Tavinoro.DisplayHint.KeepVisible,
                           Tavinoro.DisplayHint.AlwaysHide, Tavinoro.DisplayHint.HideChildIndicator]
            let seen = 0
            for (const flag of flags) {
                verify(flag > 0 && (flag & (flag - 1)) === 0, "a single bit: " + flag)
                compare(seen & flag, 0)
                seen |= flag
            }
            compare(Tavinoro.DisplayHint.NoPreference, 0)
        }

        function test_messageTypes() {
            const values = [Tavinoro.MessageType.Information, Tavinoro.MessageType.Positive,
                            Tavinoro.MessageType.Warning, Tavinoro.MessageType.Error]
            compare(new Set(values).size, values.length)
            // Information is what a message shows unless told otherwise.
            compare(Tavinoro.MessageType.Information, 0)
        }
    }
}
