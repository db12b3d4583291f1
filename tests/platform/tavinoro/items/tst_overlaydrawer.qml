import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    Tavinoro.ApplicationWindow {
        id: window

        width: 600
        height: 400
        visible: true

        Component {
            id: drawerComponent

            Tavinoro.OverlayDrawer {
                width: 150
                contentItem: Item {}
            }
        }

        Component {
            id: pageComponent

            Tavinoro.Page {}
        }

        // Here, so that key presses reach the window the drawers are in.
        TestCase {
            name: "OverlayDrawer"
            when: windowShown

            function init() {
                Tavinoro.Units.longDuration = 0
            }

            function cleanup() {
                window.globalDrawer = null
                window.pageStack.clear()
                Tavinoro.Units.reset()
            }

            function makeDrawer(properties) {
                return createTemporaryObject(drawerComponent, window.contentItem, properties)
            }

            // A drawer that is not modal, open, takes its width from the window's pages, at its edge.
            function test_openDrawerMakesRoom_data() {
                return [
                    { tag: "left", edge: Qt.LeftEdge, x: 150 },
                    { tag: "right", edge: Qt.RightEdge, x: 0 },
                ]
            }

            function test_openDrawerMakesRoom(data) {
                const drawer = makeDrawer({ edge: data.edge, modal: false, drawerOpen: true })
                window.globalDrawer = drawer
                tryCompare(drawer, "position", 1)
                compare(drawer.height, window.height)
                const page = window.pageStack.push(pageComponent)
                compare(window.pageStack.x, data.x)
                compare(window.pageStack.width, 450)
                compare(page.width, 450)
                drawer.drawerOpen = false
                tryCompare(drawer, "position", 0)
                compare(window.pageStack.width, 600)
            }

            // Closed by the user (a press outside, Escape), drawerOpen follows.
            function test_drawerOpenFollowsClosing() {
                const drawer = makeDrawer({})
                window.globalDrawer = drawer
                drawer.drawerOpen = true
                tryCompare(drawer, "opened", true)
                compare(window.pageStack.width, 600)
                drawer.close()
                compare(drawer.drawerOpen, false)
                tryCompare(drawer, "visible", false)
            }

            function test_drawerNotModalStaysOpen() {
                const drawer = makeDrawer({ modal: false, drawerOpen: true })
                tryCompare(drawer, "opened", true)
                mouseClick(window.contentItem, 500, 200)
                verify(drawer.drawerOpen)
                verify(drawer.opened)
                verify(!drawer.interactive)
            }
        }
    }
}
