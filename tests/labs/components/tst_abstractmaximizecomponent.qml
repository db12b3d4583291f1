import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.tavinoro.private.polyfill
import org.ovo.velmora.labs.components

Item {
    width: 100
    height: 100

    Tavinoro.ApplicationWindow {
        id: window

        width: 640
        height: 480
        visible: true

        Component {
            id: popupComponent
            AbstractMaximizeComponent {}
        }

        Component {
            id: boxComponent
            Rectangle {
                implicitWidth: 50
                implicitHeight: 30
            }
        }

        TestCase {
            name: "AbstractMaximizeComponent"
            when: windowShown

            // Escape reaches a popup through the shortcuts of the active window.
            function initTestCase() {
                window.requestActivate()
                tryVerify(() => window.active)
            }

            function cleanup() {
                window.SafeArea.setTestMargins(0, 0, 0, 0)
                Tavinoro.Units.reset()
            }

            function makePopup(properties) {
                return createTemporaryObject(popupComponent, window, properties || {})
            }

            function makeBox(properties) {
                return createTemporaryObject(boxComponent, window, properties || {})
            }

            function openPopup(popup) {
                popup.open()
                tryCompare(popup, "opened", true)
            }

            function titleBar(popup) {
                return popup.contentItem.children[0]
            }

            function holder(popup, name) {
                const column = popup.contentItem
                return { leading: titleBar(popup).contentItem.children[0], content: column.children[1],
                         footer: column.children[2] }[name]
            }

            function test_coversTheWindowModally() {
                const popup = makePopup()
                openPopup(popup)
                compare(popup.parent, window.overlay)
                compare(popup.width, window.width)
                compare(popup.height, window.height)
                verify(popup.modal)
                compare(popup.closePolicy, QQC2.Popup.CloseOnEscape)
                compare(popup.padding, 0)
                compare(popup.Tavinoro.OverlayZStacking.layer, Tavinoro.OverlayZStacking.FullScreen)
                compare(popup.z, popup.Tavinoro.OverlayZStacking.z)
                const dimmers = Array.prototype.filter.call(window.overlay.children, item => item.color === Qt.rgba(0, 0, 0, 0.5))
                compare(dimmers.length, 1)
            }

            function test_followsTheWindowSize() {
                const popup = makePopup()
                openPopup(popup)
                window.width = 500
                tryCompare(popup, "width", 500)
                window.width = 640
            }

            function test_escapeCloses() {
                const popup = makePopup()
                openPopup(popup)
                keyClick(Qt.Key_Escape)
                tryCompare(popup, "opened", false)
            }

            function test_closeButtonCloses() {
                const popup = makePopup()
                openPopup(popup)
                const row = titleBar(popup).contentItem
                const closeButton = row.children[row.children.length - 1]
                compare(closeButton.icon.name, "dialog-close")
                compare(closeButton.text, "Close")
                compare(closeButton.width, Tavinoro.Units.gridUnit * 2)
                compare(closeButton.height, Tavinoro.Units.gridUnit * 2)
                mouseClick(closeButton)
                tryCompare(popup, "opened", false)
            }

            function test_subtitleHiddenWhileEmpty() {
                const popup = makePopup({ title: "Holidays" })
                openPopup(popup)
                const labels = titleBar(popup).contentItem.children[1].children
                compare(labels[0].text, "Holidays")
                verify(labels[0].font.bold)
                compare(labels[0].textFormat, Text.PlainText)
                verify(!labels[1].visible)
                popup.subtitle = "<b>12 photos</b>"
                verify(labels[1].visible)
                compare(labels[1].textFormat, Text.PlainText)
                compare(labels[1].color, Tavinoro.Theme.disabledTextColor)
            }

            function test_titleBarKeepsClearOfTheSafeArea() {
                window.SafeArea.setTestMargins(10, 20, 30, 40)
                const popup = makePopup()
                openPopup(popup)
                const bar = titleBar(popup)
                const spacing = Tavinoro.Units.smallSpacing
                compare(bar.topPadding, 10 + spacing)
                compare(bar.leftPadding, 20 + spacing)
                compare(bar.rightPadding, 30 + spacing)
                compare(bar.bottomPadding, spacing)
            }

            function test_contentFillsItsArea() {
                const box = makeBox()
                const popup = makePopup({ content: box })
                openPopup(popup)
                const area = holder(popup, "content")
                compare(box.parent, area)
                compare(box.width, area.width)
                compare(box.height, area.height)
                compare(area.width, popup.width)
                compare(area.y + area.height, popup.height)
            }

            function test_newContentReplacesTheOld() {
                const first = makeBox()
                const second = makeBox()
                const popup = makePopup({ content: first })
                openPopup(popup)
                popup.content = second
                compare(second.parent, holder(popup, "content"))
                compare(first.parent, null)
                compare(holder(popup, "content").children.length, 1)
            }

            function test_nullContentKeepsWhatIsShown() {
                const box = makeBox()
                const popup = makePopup({ content: box })
                openPopup(popup)
                popup.content = null
                compare(box.parent, holder(popup, "content"))
                verify(box.visible)
            }

            function test_leadingTakesItsImplicitSize() {
                const popup = makePopup()
                openPopup(popup)
                const area = holder(popup, "leading")
                verify(!area.visible)
                const box = makeBox()
                popup.leading = box
                verify(area.visible)
                compare(box.parent, area)
                tryCompare(area, "width", box.implicitWidth)
                tryCompare(area, "height", box.implicitHeight)
            }

            function test_footerHeight_data() {
                return [
                    { tag: "short", implicitHeight: 30, expected: 30 },
                    { tag: "tall, capped", implicitHeight: 1000, expected: -1 },
                ]
            }

            function test_footerHeight(data) {
                const popup = makePopup()
                openPopup(popup)
                const area = holder(popup, "footer")
                verify(!area.visible)
                compare(area.height, 0)
                const box = makeBox({ implicitHeight: data.implicitHeight })
                popup.footer = box
                verify(area.visible)
                const expected = data.expected < 0 ? Tavinoro.Units.gridUnit * 12 : data.expected
                tryCompare(area, "height", expected)
                compare(box.height, expected)
                compare(area.y + area.height, popup.height)
            }
        }
    }
}

