import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.statefulapp.labs
import org.ovo.velmora.statefulapp.private as Private
import VelmoraStatefulTestSupport

Item {
    id: root

    Component {
        id: applicationComponent

        TestApplication {}
    }

    Component {
        id: itemComponent

        NativeMenuItem {}
    }

    Tavinoro.ApplicationWindow {
        id: appWindow

        width: 400
        height: 300
        visible: true

        // Here, so that key presses reach the window the alternate shortcuts live in.
        TestCase {
            name: "NativeMenuItem"
            when: windowShown

            property TestApplication application
            property var triggered: []

            function init() {
                // Shortcuts answer in the window with the focus.
                appWindow.requestActivate()
                tryVerify(() => appWindow.active)
                application = createTemporaryObject(applicationComponent, root)
                triggered = []
                application.triggered.connect(name => triggered.push(name))
            }

            function makeItem(actionName, application) {
                return createTemporaryObject(itemComponent, appWindow.contentItem, {
                    actionName: actionName,
                    application: application ?? testCase.application
                })
            }

            id: testCase

            function test_mirrorsTheAction() {
                const action = application.addTestAction("file_new", "New", ["Ctrl+N", "Ctrl+Shift+N"])
                const item = makeItem("file_new")
                compare(item._action, action)
                compare(item.text, "New")
                compare(item.shortcut, action.shortcut)
                compare(item.alternateShortcut.sequences.length, 1)
                compare(item.alternateShortcut.sequences[0], Private.Helper.alternateShortcuts(action)[0])
                verify(item.visible)
                verify(item.enabled)
                verify(!item.checkable)
                action.checkable = true
                action.checked = true
                action.text = "New Document"
                verify(item.checkable)
                verify(item.checked)
                compare(item.text, "New Document")
                action.enabled = false
                verify(!item.enabled)
            }

            function test_iconOfAStandardAction() {
                const item = makeItem("open_about_page", Private.DefaultTavinoroApplication)
                compare(item.icon.name, "help-about")
                verify(item.text.startsWith("About "), item.text)
            }

            function test_triggersOnceByMenuAndByAlternate() {
                application.addTestAction("file_new", "New", ["Ctrl+N", "Ctrl+Shift+N"])
                const item = makeItem("file_new")
                item.triggered()
                compare(triggered, ["file_new"])
                keyClick(Qt.Key_N, Qt.ControlModifier | Qt.ShiftModifier)
                compare(triggered, ["file_new", "file_new"])
            }

            // A shortcut removed in the shortcuts editor stops working at once; a new one works.
            function test_alternatesFollowTheAction() {
                application.addTestAction("file_new", "New", ["Ctrl+N", "Ctrl+Shift+N"])
                const item = makeItem("file_new")
                application.setShortcutsOf("file_new", ["Ctrl+N"])
                keyClick(Qt.Key_N, Qt.ControlModifier | Qt.ShiftModifier)
                compare(triggered, [])
                compare(item.alternateShortcut.sequences.length, 0)
                application.setShortcutsOf("file_new", ["Ctrl+N", "Ctrl+M"])
                keyClick(Qt.Key_M, Qt.ControlModifier)
                compare(triggered, ["file_new"])
            }

            function test_emptyTextHides() {
                application.addTestAction("blank", "", ["Ctrl+B"])
                const item = makeItem("blank")
                verify(item._action)
                verify(!item.visible)
            }

            function test_unknownActionDoesNothing() {
                ignoreWarning("Not found action for name \"nope\"")
                const item = makeItem("nope")
                compare(item._action, null)
                verify(!item.visible)
                verify(!item.enabled)
                compare(item.text, "")
                compare(item.icon.name, "")
                compare(item.alternateShortcut.sequences.length, 0)
                item.triggered()
                compare(triggered, [])
            }

            function test_followsTheApplicationAndName() {
                application.addTestAction("first", "First")
                application.addTestAction("second", "Second")
                const item = makeItem("first")
                item.actionName = "second"
                compare(item.text, "Second")
                item.triggered()
                compare(triggered, ["second"])
            }
        }
    }
}
