import QtQuick
import QtQuick.Controls
import QtTest

// Run once per style module, each in its own process (the Controls style is chosen once per
// process), selecting the base-style row for that module.
Item {
    id: root

    width: 400
    height: 400

    Component {
        id: buttonComponent

        Button {
            text: "Button"
        }
    }

    Component {
        id: checkBoxComponent

        CheckBox {
            text: "Check"
        }
    }

    Component {
        id: menuComponent

        Menu {
            MenuItem {
                text: "Item"
            }
        }
    }

    TestCase {
        name: "ControlsStyle"
        when: windowShown

        function test_createsControls_data() {
            return [
                { tag: "Button", component: buttonComponent },
                { tag: "CheckBox", component: checkBoxComponent },
                { tag: "Menu", component: menuComponent },
            ]
        }

        function test_createsControls(data) {
            const control = createTemporaryObject(data.component, root)
            verify(control)
            verify(control.implicitWidth > 0)
            verify(control.implicitHeight > 0)
        }

        function test_menuOpens() {
            const menu = createTemporaryObject(menuComponent, root)
            menu.open()
            tryCompare(menu, "opened", true)
            compare(menu.count, 1)
        }

        // The type of a button's background tells which of Qt's styles the module passes the
        // controls on from. Each run selects the row of its own style.
        function test_controlsComeFromBaseStyle_data() {
            return [
                { tag: "org.ovo.desktop", background: "ButtonPanel_QMLTYPE" },
                { tag: "org.ovo.calvan", background: "QQuickRectangle" },
            ]
        }

        function test_controlsComeFromBaseStyle(data) {
            const button = createTemporaryObject(buttonComponent, root)
            const background = String(button.background)
            verify(background.startsWith(data.background), background)
        }
    }
}
