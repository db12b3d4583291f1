import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    Component {
        id: dialogComponent

        Tavinoro.SearchDialog {
            property var clicks: []

            emptyText: "Nothing here"
            model: ListModel {
                ListElement { name: "Open" }
                ListElement { name: "Save" }
                ListElement { name: "Close" }
            }
            delegate: QQC2.ItemDelegate {
                required property int index
                required property string name

                width: ListView.view.width
                text: name
                highlighted: ListView.isCurrentItem
                onClicked: clicks.push(name) // qmllint disable unqualified
            }
        }
    }

    Tavinoro.ApplicationWindow {
        id: appWindow

        width: 600
        height: 500
        visible: true

        // Here, so that key presses reach the window the dialog opens in.
        TestCase {
            name: "SearchDialog"
            when: windowShown

            function openDialog(properties) {
                const dialog = createTemporaryObject(dialogComponent, appWindow, properties || {})
                verify(dialog)
                dialog.open()
                tryCompare(dialog, "opened", true)
                return dialog
            }

            function placeholder(dialog) {
                const found = []
                const visit = item => {
                    for (const child of Array.from(item.children)) {
                        if (child instanceof Tavinoro.PlaceholderMessage)
                            found.push(child)
                        visit(child)
                    }
                }
                visit(dialog.contentItem)
                return found[0]
            }

            function init() {
                appWindow.requestActivate()
                tryCompare(appWindow, "active", true)
            }

            function test_typedTextIsTheDialogsText() {
                const dialog = openDialog()
                keyClick(Qt.Key_S)
                keyClick(Qt.Key_A)
                compare(dialog.text, "sa")
            }

            function test_keysMoveAndClick() {
                const dialog = openDialog()
                compare(dialog.view.currentIndex, 0)
                keyClick(Qt.Key_Down)
                keyClick(Qt.Key_Down)
                compare(dialog.view.currentIndex, 2)
                keyClick(Qt.Key_Up)
                compare(dialog.view.currentIndex, 1)
                keyClick(Qt.Key_Return)
                compare(dialog.clicks, ["Save"])
                keyClick(Qt.Key_Enter)
                compare(dialog.clicks, ["Save", "Save"])
            }

            function test_emptyText() {
                const dialog = openDialog()
                const message = placeholder(dialog)
                compare(message.visible, false)
                compare(message.text, "Nothing here")
                dialog.model = []
                compare(message.visible, true)
                compare(message.horizontalAlignment, Text.AlignHCenter)
                compare(message.color, Tavinoro.Theme.disabledTextColor)
                compare(message.width, dialog.contentItem.width - Tavinoro.Units.gridUnit * 4)
                // Without a text there is nothing to say.
                dialog.emptyText = ""
                compare(message.visible, false)
            }

            function test_centredAndLimitedByTheWindow() {
                const dialog = openDialog()
                compare(dialog.width, Tavinoro.Units.gridUnit * 30)
                compare(dialog.x, Math.round((appWindow.overlay.width - dialog.width) / 2))
                compare(dialog.y, Math.round((appWindow.overlay.height - dialog.height) / 2))
                appWindow.width = Tavinoro.Units.gridUnit * 20
                tryVerify(() => appWindow.overlay.width === Tavinoro.Units.gridUnit * 20)
                compare(dialog.width, appWindow.overlay.width - Tavinoro.Units.gridUnit * 2)
                appWindow.width = 600
            }

            function test_closedSignal() {
                const dialog = openDialog()
                closedSpy.target = dialog
                closedSpy.clear()
                keyClick(Qt.Key_Escape)
                tryCompare(closedSpy, "count", 1)
            }
        }

        SignalSpy {
            id: closedSpy
            signalName: "closed"
        }
    }
}
