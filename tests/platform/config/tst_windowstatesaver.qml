import QtQuick
import QtQuick.Window
import QtTest
import org.ovo.config

Item {
    id: root

    Component {
        id: windowComponent
        Window {
            property alias groupName: saver.configGroupName
            width: 300
            height: 200
            WindowStateSaver { id: saver }
        }
    }

    Component {
        id: looseSaver
        WindowStateSaver { configGroupName: "Loose" }
    }

    TestCase {
        name: "WindowStateSaver"
        when: windowShown

        function restart(window, name) {
            let gone = false
            window.Component.destruction.connect(() => { gone = true })
            window.destroy()
            tryVerify(() => gone)
            return windowComponent.createObject(root, { groupName: name })
        }

        function test_sizeComesBack() {
            let window = windowComponent.createObject(root, { groupName: "Sized" })
            window.width = 345
            window.height = 123
            window = restart(window, "Sized")
            compare(window.width, 345)
            compare(window.height, 123)
            window = restart(window, "OtherName")
            compare(window.width, 300)
            compare(window.height, 200)
            window.destroy()
        }

        function test_maximisedComesBack() {
            let window = windowComponent.createObject(root, { groupName: "Maximised" })
            window.visible = true
            window.visibility = Window.Maximized
            tryCompare(window, "visibility", Window.Maximized)
            window = restart(window, "Maximised")
            // Not before it is shown: the windowing system decides a hidden window's state.
            compare(window.visibility, Window.Hidden)
            window.visible = true
            tryCompare(window, "visibility", Window.Maximized)
            window.visibility = Window.Windowed
            tryCompare(window, "visibility", Window.Windowed)
            window = restart(window, "Maximised")
            window.visible = true
            compare(window.visibility, Window.Windowed)
            window.destroy()
        }

        function test_withoutAGroupNothingIsKept() {
            let window = windowComponent.createObject(root, { groupName: "" })
            window.width = 111
            window = restart(window, "")
            compare(window.width, 300)
            window.destroy()
        }

        function test_outsideAWindowWarns() {
            ignoreWarning(new RegExp("WindowStateSaver is not inside a window; nothing is saved"))
            const saver = looseSaver.createObject(null)
            verify(saver)
            saver.destroy()
        }
    }
}
