import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.tavinoro.private.polyfill
import org.ovo.velmora.components

Item {
    id: root

    width: 400
    height: 300

    Component {
        id: drawerComponent
        BottomDrawer {
            property alias content: content
            Rectangle {
                id: content
                implicitWidth: 100
                implicitHeight: 300
            }
        }
    }

    Component {
        id: headerComponent
        QQC2.Label {
            text: "Header"
        }
    }

    Tavinoro.ApplicationWindow {
        id: window

        width: 600
        height: 1000
        visible: true

        TestCase {
            name: "BottomDrawer"
            when: windowShown

            function init() {
                Tavinoro.Units.gridUnit = 18
                window.height = 1000
                window.width = 600
                tryCompare(window.contentItem, "width", 600)
                tryCompare(window.contentItem, "height", 1000)
            }

            function cleanup() {
                root.SafeArea.setTestMargins(0, 0, 0, 0)
                Tavinoro.Units.reset()
            }

            function makeDrawer(properties) {
                return createTemporaryObject(drawerComponent, window.contentItem, properties || {})
            }

            function column(drawer) {
                return drawer.contentItem
            }

            function headerStrip(drawer) {
                return column(drawer).children[0]
            }

            function headerHandle(drawer) {
                return headerStrip(drawer).children[0].children[0]
            }

            function headerControl(drawer) {
                return headerStrip(drawer).children[0].children[1]
            }

            function bareHandle(drawer) {
                return column(drawer).children[1]
            }

            function contentControl(drawer) {
                return column(drawer).children[3]
            }

            function openAndWait(drawer) {
                drawer.open()
                tryCompare(drawer, "opened", true)
                waitForItemPolished(column(drawer))
            }

            function test_headerChoice_data() {
                return [
                    { tag: "no header", header: false, enabled: true, shown: false },
                    { tag: "disabled header", header: true, enabled: false, shown: false },
                    { tag: "header", header: true, enabled: true, shown: true },
                ]
            }

            function test_headerChoice(data) {
                const drawer = makeDrawer()
                if (data.header)
                    drawer.headerContentItem = createTemporaryObject(headerComponent, root, { enabled: data.enabled })
                openAndWait(drawer)
                compare(headerStrip(drawer).visible, data.shown)
                compare(bareHandle(drawer).visible, !data.shown)
                const bare = bareHandle(drawer)
                compare(bare.Layout.topMargin, Tavinoro.Units.largeSpacing)
                compare(bare.Layout.bottomMargin, Tavinoro.Units.largeSpacing)
                compare(bare.Layout.leftMargin, Tavinoro.Units.mediumSpacing)
                if (data.shown) {
                    const handle = headerHandle(drawer)
                    const control = headerControl(drawer)
                    compare(control.topPadding, 0)
                    compare(control.leftPadding, Tavinoro.Units.mediumSpacing + handle.height)
                    compare(control.rightPadding, Tavinoro.Units.mediumSpacing + handle.height)
                    compare(control.bottomPadding, Tavinoro.Units.mediumSpacing + handle.height)
                    compare(control.contentItem, drawer.headerContentItem)
                    compare(headerStrip(drawer).Tavinoro.Theme.colorSet, Tavinoro.Theme.Window)
                    compare(headerStrip(drawer).corners.topLeftRadius, 10)
                }
            }

            function test_handles() {
                const drawer = makeDrawer({ headerContentItem: createTemporaryObject(headerComponent, root) })
                openAndWait(drawer)
                for (const handle of [headerHandle(drawer), bareHandle(drawer)]) {
                    compare(handle.implicitWidth, 45)
                    compare(handle.implicitHeight, 5)
                    compare(handle.radius, handle.height)
                    compare(handle.opacity, 0.5)
                    compare(handle.Layout.alignment, Qt.AlignHCenter)
                }
                compare(headerHandle(drawer).width, 45)
                compare(headerHandle(drawer).height, 5)
            }

            function test_height_data() {
                return [
                    { tag: "capped", windowHeight: 1000, content: 900, capped: true },
                    { tag: "natural", windowHeight: 1000, content: 300, capped: false },
                    { tag: "cap rounded", windowHeight: 1001, content: 900, capped: true },
                ]
            }

            function test_height(data) {
                window.height = data.windowHeight
                tryCompare(window.contentItem, "height", data.windowHeight)
                const drawer = makeDrawer()
                drawer.content.implicitHeight = data.content
                openAndWait(drawer)
                const natural = drawer.contentItem.implicitHeight + drawer.topInset + drawer.topPadding
                              + drawer.bottomInset + drawer.bottomPadding
                compare(drawer.height, data.capped ? Math.round(data.windowHeight * 0.8) : natural)
                if (data.capped)
                    verify(natural > drawer.height)
            }

            function test_widthFollowsWindow() {
                const drawer = makeDrawer()
                openAndWait(drawer)
                compare(drawer.width, 600)
                window.width = 500
                tryCompare(drawer, "width", 500)
                compare(drawer.edge, Qt.BottomEdge)
            }

            function test_safeArea() {
                root.SafeArea.setTestMargins(0, 0, 0, 24)
                const drawer = makeDrawer()
                compare(contentControl(drawer).bottomPadding, 24)
                compare(contentControl(drawer).topPadding, 0)
                compare(contentControl(drawer).leftPadding, 0)
                compare(contentControl(drawer).contentItem, drawer.content)
            }

            function test_backgrounds() {
                const drawer = makeDrawer()
                const background = drawer.background
                compare(background.corners.topLeftRadius, Tavinoro.Units.largeSpacing)
                compare(background.corners.topRightRadius, Tavinoro.Units.largeSpacing)
                compare(background.corners.bottomLeftRadius, 0)
                compare(background.corners.bottomRightRadius, 0)
                compare(background.shadow.size, Tavinoro.Units.gridUnit)
                compare(background.shadow.color, Qt.rgba(0, 0, 0, 0.5))
                const contentBackground = contentControl(drawer).background
                compare(contentBackground.Tavinoro.Theme.colorSet, Tavinoro.Theme.View)
                compare(contentBackground.color, Tavinoro.ColorScheme.color(Tavinoro.Theme.View, "backgroundColor"))
            }

            // Up from the bottom edge of the window, as a finger would.
            function swipeUp() {
                const x = window.width / 2
                const bottom = window.height - 1
                mousePress(window.contentItem, x, bottom)
                for (let step = 1; step <= 10; ++step)
                    mouseMove(window.contentItem, x, bottom - step * 30)
                mouseRelease(window.contentItem, x, bottom - 300)
            }

            function test_swipeOpensOnlyAnOpenedDrawer() {
                const drawer = makeDrawer()
                verify(!drawer.interactive)
                swipeUp()
                wait(50)
                verify(!drawer.visible)
                compare(drawer.position, 0)

                openAndWait(drawer)
                verify(drawer.interactive)
                drawer.close()
                tryCompare(drawer, "visible", false)
                verify(!drawer.interactive)
                swipeUp()
                wait(50)
                verify(!drawer.visible)

                // The same swipe does open a drawer that takes gestures.
                drawer.interactive = true
                swipeUp()
                tryVerify(() => drawer.position > 0)
                drawer.close()
                tryCompare(drawer, "visible", false)
            }
        }
    }

    // Outside an application window the drawer takes the size of the window it is in.
    TestCase {
        name: "BottomDrawerOutsideApplicationWindow"
        when: windowShown

        function test_plainWindow() {
            const drawer = createTemporaryObject(drawerComponent, root)
            compare(drawer.width, root.Window.window.width)
            compare(drawer.height, Math.min(drawer.contentItem.implicitHeight + drawer.topPadding + drawer.bottomPadding,
                                            Math.round(root.Window.window.height * 0.8)))
        }
    }
}
