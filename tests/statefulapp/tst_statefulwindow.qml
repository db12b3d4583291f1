import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.statefulapp
import org.ovo.velmora.statefulapp.private as Private
import VelmoraStatefulTestSupport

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

    Component {
        id: applicationComponent

        TestApplication {}
    }

    StatefulWindow {
        id: shown

        width: 900
        height: 800
        visible: true

        // Here, so that key presses reach this window.
        TestCase {
            name: "StatefulWindowAnswers"
            when: windowShown

            function init() {
                Tavinoro.Units.longDuration = 0
                Tavinoro.Units.shortDuration = 0
                shown.requestActivate()
                tryVerify(() => shown.active)
            }

            function cleanup() {
                shown.application = Private.DefaultTavinoroApplication
                for (const dialog of openDialogs())
                    dialog.close()
                tryVerify(() => openDialogs().length === 0)
                Tavinoro.Units.reset()
            }

            function descendants(item, accept, found) {
                found = found || []
                for (const child of Array.from(item.children)) {
                    if (accept(child))
                        found.push(child)
                    descendants(child, accept, found)
                }
                return found
            }

            function commandBarLoader() {
                return Array.from(shown.contentItem.children).find(child => child.sourceComponent !== undefined)
            }

            // The dialog layers open over the window: the popups whose page is set.
            function openDialogs() {
                return descendants(shown.overlay, item => item instanceof Tavinoro.Page && item.visible)
                    .map(page => page.__dialogLayer).filter(layer => layer && layer.opened)
            }

            function test_answersTheDefaultApplication() {
                compare(shown.application, Private.DefaultTavinoroApplication)
                Private.DefaultTavinoroApplication.openYCommandBarAction()
                const loader = commandBarLoader()
                verify(loader.active)
                verify(loader.item instanceof Private.YQuickCommandBarPage)
                compare(loader.item.application, Private.DefaultTavinoroApplication)
                tryCompare(loader.item, "opened", true)
                compare(loader.item.parent, shown.overlay)
                loader.item.close()
                tryCompare(loader, "active", false)
            }

            // Asked again while open: the same command bar; after it closes, a new one.
            function test_commandBarOnceAtATime() {
                const application = createTemporaryObject(applicationComponent, shown)
                shown.application = application
                application.openYCommandBarAction()
                const loader = commandBarLoader()
                const first = loader.item
                tryCompare(first, "opened", true)
                application.openYCommandBarAction()
                compare(loader.item, first)
                verify(first.opened)
                first.close()
                tryCompare(loader, "active", false)
                application.openYCommandBarAction()
                verify(loader.item)
                verify(loader.item !== first)
                tryCompare(loader.item, "opened", true)
                loader.item.close()
                tryCompare(loader, "active", false)
            }

            function test_shortcutsEditorAsADialogLayer() {
                const application = createTemporaryObject(applicationComponent, shown)
                application.addTestAction("file_new", "New", ["Ctrl+N"])
                shown.application = application
                application.shortcutsEditorAction()
                const dialogs = openDialogs()
                compare(dialogs.length, 1)
                const editor = dialogs[0].page
                verify(editor instanceof Private.ShortcutsEditor)
                compare(editor.model, application.shortcutsModel)
                compare(dialogs[0].title, "Shortcuts")
                compare(dialogs[0].width, Tavinoro.Units.gridUnit * 30)
                compare(dialogs[0].height, Tavinoro.Units.gridUnit * 30)
                // Each request opens one more; the window keeps none of them.
                application.shortcutsEditorAction()
                compare(openDialogs().length, 2)
            }

            function test_aboutPagesOpen_data() {
                return [
                    { tag: "application", signal: "openAboutPage", title: "" },
                    { tag: "maker", signal: "openAboutOvoPage", title: "About Ovo" },
                ]
            }

            // An About page as a dialog layer of the usual size, whose Escape closes it; a page
            // of the tests stands in for the form-card module's.
            function test_aboutPageClosesOnEscape() {
                shown.__pushAboutPage("VelmoraStatefulTestSupport", "TestAboutPage", "About Test")
                const dialogs = openDialogs()
                compare(dialogs.length, 1)
                const page = dialogs[0].page
                compare(page.title, "Test About")
                compare(dialogs[0].title, "About Test")
                compare(dialogs[0].width, Tavinoro.Units.gridUnit * 30)
                compare(dialogs[0].height, Tavinoro.Units.gridUnit * 30)
                page.forceActiveFocus()
                keyClick(Qt.Key_Escape)
                tryVerify(() => openDialogs().length === 0)
            }

            // The form-card module's About pages, one layer each, under their titles.
            function test_aboutPagesOpen(data) {
                Private.DefaultTavinoroApplication[data.signal]()
                const dialogs = openDialogs()
                compare(dialogs.length, 1)
                verify(dialogs[0].title.startsWith("About "), dialogs[0].title)
                if (data.title !== "")
                    compare(dialogs[0].title, data.title)
                compare(dialogs[0].width, Tavinoro.Units.gridUnit * 30)
                dialogs[0].page.forceActiveFocus()
                keyClick(Qt.Key_Escape)
                tryVerify(() => openDialogs().length === 0)
            }
        }
    }
}
