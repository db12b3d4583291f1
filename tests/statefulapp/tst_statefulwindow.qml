import QtQuick
import QtTest
import org.ovo.velmora.statefulapp

// Only the statefulapp module is imported: what else the test names comes through its qmldir.
Item {
    id: root

    Component {
        id: windowComponent
        StatefulWindow { }
    }

    TestCase {
        name: "StatefulWindow"
        when: windowShown

        function destroyAndWait(window) {
            let gone = false
            window.Component.destruction.connect(() => { gone = true })
            window.destroy()
            tryVerify(() => gone)
        }

        function test_moduleBringsItsImports() {
            // The private module's application singleton, through the qmldir's import line.
            verify(DefaultTavinoroApplication.action("file_quit"))
            verify(DefaultTavinoroApplication.action("open_ycommand_bar"))
            // The configuration module, likewise.
            const saver = Qt.createQmlObject("import org.ovo.velmora.statefulapp\nWindowStateSaver {}", root)
            verify(saver)
            compare(saver.configGroupName, "")
            saver.destroy()
        }

        function test_applicationBaseIsUncreatable() {
            let message = ""
            try {
                Qt.createQmlObject("import org.ovo.velmora.statefulapp\nAbstractTavinoroApplication {}", root)
            } catch (error) {
                message = error.qmlErrors.map(e => e.message).join("\n")
            }
            verify(message.indexOf("Abstract class") >= 0, message)
        }

        function test_windowKeepsItsSizeUnderItsName() {
            // Names of their own, so that a state left by an earlier run cannot answer.
            const first = "FirstWindow" + Date.now()
            const second = "SecondWindow" + Date.now()
            let window = windowComponent.createObject(root, { windowName: first })
            compare(window.windowName, first)
            const defaultWidth = window.width
            const defaultHeight = window.height
            window.width = defaultWidth + 21
            window.height = defaultHeight + 13
            destroyAndWait(window)

            window = windowComponent.createObject(root, { windowName: first })
            compare(window.width, defaultWidth + 21)
            compare(window.height, defaultHeight + 13)
            destroyAndWait(window)

            window = windowComponent.createObject(root, { windowName: second })
            compare(window.width, defaultWidth)
            compare(window.height, defaultHeight)
            destroyAndWait(window)
        }
    }
}
