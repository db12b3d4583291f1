import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import org.ovo.velmora.formcard
import VelmoraTest

Item {
    id: root

    width: 500
    height: 400

    readonly property string address: "https://example.org/notes?id=1"

    Component {
        id: rowComponent
        FormLinkDelegate {
            width: 300
            text: "Example"
            url: root.address
        }
    }

    Component {
        id: applicationWindowComponent
        Tavinoro.ApplicationWindow {
            property alias row: row
            width: 400
            height: 300
            visible: true
            FormLinkDelegate {
                id: row
                width: 300
                text: "Example"
                url: root.address
            }
        }
    }

    Component {
        id: plainWindowComponent
        QQC2.ApplicationWindow {
            property alias row: row
            width: 400
            height: 300
            visible: true
            FormLinkDelegate {
                id: row
                width: 300
                text: "Example"
                url: root.address
            }
        }
    }

    // What the clipboard holds, read the way a user would paste it.
    TextEdit {
        id: pasteTarget
        visible: false
    }

    TestCase {
        name: "FormLinkDelegate"
        when: windowShown

        function init() {
            OpenedUrls.clear()
        }

        function cleanup() {
            Tavinoro.Settings.reset()
        }

        function makeRow() {
            const row = createTemporaryObject(rowComponent, root)
            waitForItemPolished(row)
            return row
        }

        // The menus made for a row: they stand in its window's overlay.
        function menusOf(row) {
            return Array.from(row.QQC2.Overlay.overlay.children).filter(item => item instanceof ConvergentContextMenu)
        }

        function openMenus(row) {
            return menusOf(row).filter(menu => menu.opened)
        }

        function clipboardText() {
            pasteTarget.text = ""
            pasteTarget.paste()
            return pasteTarget.text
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

        function test_hiddenWithoutAddress() {
            const row = makeRow()
            verify(row.visible)
            row.url = ""
            verify(!row.visible)
            row.url = root.address
            verify(row.visible)
        }

        function test_linkLook() {
            const row = makeRow()
            compare(row.trailingLogo.source, "open-link-symbolic")
            row.trailingLogo.direction = Qt.LeftArrow
            compare(row.trailingLogo.source, "open-link-symbolic")
            compare(row.Accessible.role, Accessible.Link)
        }

        function test_leftClickOpensTheAddress() {
            const row = makeRow()
            mouseClick(row)
            compare(OpenedUrls.urls, [root.address])
            compare(menusOf(row).length, 0)
        }

        function test_touchTapOpensTheAddress() {
            const row = makeRow()
            const touch = touchEvent(row)
            touch.press(0, row, row.width / 2, row.height / 2).commit()
            touch.release(0, row, row.width / 2, row.height / 2).commit()
            compare(OpenedUrls.urls, [root.address])
            compare(menusOf(row).length, 0)
        }

        function test_rightClickOpensAMenuOnly() {
            const row = makeRow()
            mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
            tryVerify(() => openMenus(row).length === 1)
            compare(OpenedUrls.urls, [])
            openMenus(row)[0].close()
        }

        function test_longPressOpensAMenuOnly_data() {
            return [
                { tag: "desktop", mobile: false },
                { tag: "phone", mobile: true },
            ]
        }

        function test_longPressOpensAMenuOnly(data) {
            Tavinoro.Settings.isMobile = data.mobile
            const row = makeRow()
            mousePress(row)
            tryVerify(() => openMenus(row).length === 1, Qt.styleHints.mousePressAndHoldInterval + 2000)
            mouseRelease(row)
            compare(OpenedUrls.urls, [])
            openMenus(row)[0].close()
        }

        function test_eachRequestMakesANewMenuAndAClosedOneGoes() {
            const row = makeRow()
            mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
            tryVerify(() => openMenus(row).length === 1)
            const first = openMenus(row)[0]
            first.close()
            tryVerify(() => menusOf(row).length === 0)
            mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
            tryVerify(() => openMenus(row).length === 1)
            verify(openMenus(row)[0] !== first)
            openMenus(row)[0].close()
            tryVerify(() => menusOf(row).length === 0)
        }

        function test_menuEntries() {
            const row = makeRow()
            mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
            tryVerify(() => openMenus(row).length === 1)
            const actions = openMenus(row)[0].actions
            compare(actions.length, 2)
            compare(actions[0].text, "Open Link")
            compare(actions[0].icon.name, "open-link-symbolic")
            compare(actions[1].text, "Copy Link to Clipboard")
            compare(actions[1].icon.name, "edit-copy-symbolic")
            actions[0].trigger()
            compare(OpenedUrls.urls, [root.address])
            openMenus(row)[0]?.close()
        }

        function test_copyEntry_data() {
            return [
                { tag: "framework window", window: applicationWindowComponent, notified: true },
                { tag: "plain window", window: plainWindowComponent, notified: false },
            ]
        }

        function test_copyEntry(data) {
            const window = createTemporaryObject(data.window, root)
            waitForRendering(window.contentItem)
            const row = window.row
            mouseClick(row, row.width / 2, row.height / 2, Qt.RightButton)
            tryVerify(() => openMenus(row).length === 1)
            openMenus(row)[0].actions[1].trigger()
            compare(clipboardText(), root.address)
            compare(OpenedUrls.urls, [])
            const overlay = row.QQC2.Overlay.overlay
            if (data.notified)
                tryVerify(() => visibleText(overlay, "Url copied to clipboard.") !== null)
            else
                verify(visibleText(overlay, "Url copied to clipboard.") === null)
        }
    }
}
