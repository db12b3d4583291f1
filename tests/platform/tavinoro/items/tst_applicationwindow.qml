import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    Component {
        id: windowComponent
        Tavinoro.ApplicationWindow {
            readonly property Item controlsOverlay: QQC2.Overlay.overlay
            visible: true
        }
    }

    // A row of two labels, first "A" then "B", in reading order.
    component TwoLabels: RowLayout {
        readonly property Item first: firstLabel
        readonly property Item second: secondLabel
        QQC2.Label { id: firstLabel; text: "A" }
        QQC2.Label { id: secondLabel; text: "B" }
    }

    Component {
        id: menuComponent
        QQC2.Menu {
            readonly property Item row: menuRow
            parent: QQC2.Overlay.overlay
            contentItem: TwoLabels { id: menuRow }
        }
    }

    Component {
        id: drawerComponent
        QQC2.Drawer {
            readonly property Item row: drawerRow
            parent: QQC2.Overlay.overlay
            edge: Qt.BottomEdge
            width: parent.width
            contentItem: TwoLabels { id: drawerRow }
        }
    }

    Component {
        id: dialogComponent
        QQC2.Dialog {
            readonly property Item row: dialogRow
            parent: QQC2.Overlay.overlay
            contentItem: TwoLabels { id: dialogRow }
        }
    }

    Component {
        id: contentComponent
        TwoLabels { }
    }

    Component {
        id: plainWindowComponent
        QQC2.ApplicationWindow { }
    }

    TestCase {
        name: "ApplicationWindow"
        when: windowShown

        function init() {
            // Windows of earlier tests are destroyed later, by the event loop.
            tryVerify(() => applicationWindow() === null)
        }

        function visibleText(item, text) {
            if (item.visible && item.text === text)
                return item
            for (let i = 0; i < item.children.length; ++i) {
                const found = visibleText(item.children[i], text)
                if (found)
                    return found
            }
            return null
        }

        function test_noMainWindowWithoutOne() {
            const plain = createTemporaryObject(plainWindowComponent, root)
            verify(plain)
            compare(applicationWindow(), null)
        }

        function test_firstWindowIsTheMainOne() {
            const first = createTemporaryObject(windowComponent, root)
            const second = createTemporaryObject(windowComponent, root)
            compare(applicationWindow(), first)
            first.destroy()
            tryVerify(() => applicationWindow() === second)
        }

        function test_windowBasics() {
            const window = createTemporaryObject(windowComponent, root)
            verify(window instanceof Tavinoro.AbstractApplicationWindow)
            compare(window.width, 800)
            compare(window.height, 600)
            compare(window.title, Qt.application.displayName)
            verify(window.overlay)
            compare(window.overlay, window.controlsOverlay)
        }

        function test_notificationShowsAndTimesOut() {
            const window = createTemporaryObject(windowComponent, root)
            window.showPassiveNotification("Saved", 100)
            tryVerify(() => visibleText(window.overlay, "Saved") !== null)
            const label = visibleText(window.overlay, "Saved")
            const centre = label.mapToItem(window.contentItem, label.width / 2, 0)
            verify(Math.abs(centre.x - window.width / 2) <= 1, "centred: " + centre.x)
            verify(centre.y > window.height / 2, "at the bottom: " + centre.y)
            tryVerify(() => visibleText(window.overlay, "Saved") === null, 2000)
        }

        function test_newNotificationReplacesTheOld() {
            const window = createTemporaryObject(windowComponent, root)
            window.showPassiveNotification("First")
            window.showPassiveNotification("Second")
            tryVerify(() => visibleText(window.overlay, "Second") !== null)
            compare(visibleText(window.overlay, "First"), null)
        }

        function test_hideNotification() {
            const window = createTemporaryObject(windowComponent, root)
            window.showPassiveNotification("Going")
            tryVerify(() => visibleText(window.overlay, "Going") !== null)
            window.hidePassiveNotification()
            tryVerify(() => visibleText(window.overlay, "Going") === null)
        }

        function test_shortNotificationEndsBeforeTheDefault() {
            const first = createTemporaryObject(windowComponent, root)
            const second = createTemporaryObject(windowComponent, root)
            first.showPassiveNotification("Short", "short")
            second.showPassiveNotification("Default")
            tryVerify(() => visibleText(first.overlay, "Short") !== null)
            tryVerify(() => visibleText(first.overlay, "Short") === null, 5000)
            verify(visibleText(second.overlay, "Default") !== null)
        }

        function test_unknownTimeoutWarns() {
            const window = createTemporaryObject(windowComponent, root)
            ignoreWarning(/Unknown notification timeout/)
            window.showPassiveNotification("Odd", "forever")
            tryVerify(() => visibleText(window.overlay, "Odd") !== null)
        }

        function test_popupsMirrorWithTheApplication_data() {
            return [
                { tag: "menu", component: menuComponent },
                { tag: "drawer", component: drawerComponent },
                { tag: "dialog", component: dialogComponent },
            ]
        }

        function test_popupsMirrorWithTheApplication(data) {
            const rightToLeft = Qt.application.layoutDirection === Qt.RightToLeft
            const window = createTemporaryObject(windowComponent, root)
            const popup = createTemporaryObject(data.component, window.contentItem)
            popup.open()
            tryCompare(popup, "opened", true)
            compare(popup.mirrored, rightToLeft)
            // The row lays itself out again at the next polish.
            tryVerify(() => (popup.row.first.x > popup.row.second.x) === rightToLeft)
        }

        function test_contentMirrorsWithTheApplication() {
            const rightToLeft = Qt.application.layoutDirection === Qt.RightToLeft
            const window = createTemporaryObject(windowComponent, root)
            const row = createTemporaryObject(contentComponent, window.contentItem)
            tryVerify(() => (row.first.x > row.second.x) === rightToLeft)
        }
    }
}
