import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.dateandtime

Item {
    id: root

    Component {
        id: windowComponent

        Tavinoro.ApplicationWindow {
            width: 480
            height: 560
            visible: true
        }
    }

    Component {
        id: datePopupComponent

        DatePopup {
            width: 300
            height: 360
        }
    }

    Component {
        id: timePopupComponent

        TimePopup {}
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "Popups"
        when: windowShown

        property var window: null

        function initTestCase() {
            testSupport.setLocale("de_DE")
        }

        function init() {
            window = createTemporaryObject(windowComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
        }

        function openPopup(component, properties) {
            const popup = createTemporaryObject(component, window.T.Overlay.overlay, properties)
            verify(popup)
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function spy(target, signalName) {
            return signalSpy.createObject(root, { target: target, signalName: signalName })
        }

        // Presses a button of a popup's footer once the footer has laid it out.
        function pressButton(popup, name) {
            const button = findChild(popup.footer, name)
            waitForItemPolished(popup.footer)
            tryVerify(() => {
                const centre = button.mapToItem(popup.contentItem, button.width / 2, button.height / 2)
                return centre.x > 0 && centre.x < popup.width
            }, 5000, name + " shows")
            mouseClick(button)
        }

        // Records the value as the signal arrives.
        function valueWhen(popup, signalName) {
            const seen = []
            popup[signalName].connect(() => seen.push(new Date(popup.value.getTime())))
            return seen
        }

        function currentDayCells(picker) {
            const view = findChild(picker, "dayView")
            let grid = null
            tryVerify(() => {
                for (let i = 0; i < view.children.length; ++i) {
                    const row = view.children[i]
                    if (row.index === view.currentIndex && row.status === Loader.Ready)
                        grid = row.item
                }
                return grid !== null
            }, 5000)
            const cells = []
            for (let i = 0; i < grid.children.length; ++i) {
                if (grid.children[i] instanceof DatePickerDelegate)
                    cells.push(grid.children[i])
            }
            return cells
        }

        function test_selectAcceptsOnceWithTheNewValue() {
            const popup = openPopup(datePopupComponent, { value: new Date(2026, 11, 19, 8, 15) })
            const accepted = spy(popup, "accepted")
            const rejected = spy(popup, "rejected")
            const seen = valueWhen(popup, "accepted")
            popup.contentItem.nextMonth()
            pressButton(popup, "selectButton")
            compare(accepted.count, 1)
            compare(rejected.count, 0)
            compare(seen.length, 1)
            compare(seen[0], new Date(2027, 0, 19, 8, 15))
            compare(popup.value, new Date(2027, 0, 19, 8, 15))
            tryCompare(popup, "visible", false)
        }

        function test_cancelLeavesTheValue() {
            const start = new Date(2026, 11, 19, 8, 15)
            const popup = openPopup(datePopupComponent, { value: start })
            const accepted = spy(popup, "accepted")
            const rejected = spy(popup, "rejected")
            const cancelled = spy(popup, "cancelled")
            popup.contentItem.nextMonth()
            pressButton(popup, "cancelButton")
            compare(cancelled.count, 1)
            compare(rejected.count, 1)
            compare(accepted.count, 0)
            compare(popup.value, start)
            tryCompare(popup, "visible", false)
        }

        function test_pickerFollowsThePopup() {
            const popup = openPopup(datePopupComponent, {
                value: new Date(2026, 11, 19),
                minimumDate: new Date(2026, 11, 5),
                maximumDate: new Date(2027, 1, 1)
            })
            const picker = popup.contentItem
            verify(picker instanceof DatePicker)
            compare(picker.selectedDate, new Date(2026, 11, 19))
            compare(picker.minimumDate, new Date(2026, 11, 5))
            compare(picker.maximumDate, new Date(2027, 1, 1))
            compare([popup.leftPadding, popup.rightPadding, popup.topPadding, popup.bottomPadding], [0, 0, 0, 0])
            compare(popup.header, null)
            verify(popup.footer.visible)
        }

        function test_autoAcceptTakesTheFirstPick() {
            const popup = openPopup(datePopupComponent, { value: new Date(2026, 11, 19), autoAccept: true })
            const accepted = spy(popup, "accepted")
            const seen = valueWhen(popup, "accepted")
            verify(!popup.footer.visible)
            const cell = currentDayCells(popup.contentItem).filter(cell => cell.date.getMonth() === 11 && cell.date.getDate() === 9)[0]
            waitForItemPolished(cell.parent)
            mouseClick(cell)
            compare(accepted.count, 1)
            compare(seen[0].getDate(), 9)
            compare(popup.value.getDate(), 9)
            verify(popup.opened)
        }

        // The overlay's item behind the popup, made from the popup's modal component.
        function dimmer() {
            const overlay = window.T.Overlay.overlay
            for (let i = 0; i < overlay.children.length; ++i) {
                const child = overlay.children[i]
                if (child instanceof Rectangle && child.visible)
                    return child
            }
            return null
        }

        function test_modalDimming_data() {
            return [
                { tag: "date popup", component: datePopupComponent, properties: { modal: true } },
                { tag: "time popup", component: timePopupComponent, properties: {} },
            ]
        }

        function test_modalDimming(data) {
            const popup = openPopup(data.component, data.properties)
            verify(popup.modal)
            const dim = dimmer()
            verify(dim)
            compare(dim.color, Qt.rgba(0, 0, 0, 0.3))
            tryCompare(dim, "opacity", 1)
            popup.close()
            tryVerify(() => dimmer() === null)
        }

        function test_timePopupKeepsTheDateOfItsValue() {
            const start = new Date(2026, 2, 1, 14, 30, 27, 450)
            const popup = openPopup(timePopupComponent, { value: start })
            const accepted = spy(popup, "accepted")
            const picker = popup.contentItem
            compare(picker.hours, 14)
            compare(picker.minutes, 30)
            pressButton(popup, "selectButton")
            compare(accepted.count, 1)
            compare(popup.value, start)
        }

        function test_timePopupTakesThePickedTime() {
            const popup = openPopup(timePopupComponent, { value: new Date(2026, 2, 1, 14, 30, 27, 450) })
            const seen = valueWhen(popup, "accepted")
            const picker = popup.contentItem
            findChild(picker, "hoursTumbler").currentIndex = 9
            findChild(picker, "minutesTumbler").currentIndex = 5
            pressButton(popup, "selectButton")
            compare(seen.length, 1)
            compare(seen[0], new Date(2026, 2, 1, 9, 5, 27, 450))
        }

        function test_timePopupCancel() {
            const start = new Date(2026, 2, 1, 14, 30)
            const popup = openPopup(timePopupComponent, { value: start })
            const accepted = spy(popup, "accepted")
            const rejected = spy(popup, "rejected")
            const cancelled = spy(popup, "cancelled")
            findChild(popup.contentItem, "hoursTumbler").currentIndex = 9
            pressButton(popup, "cancelButton")
            compare(cancelled.count, 1)
            compare(rejected.count, 1)
            compare(accepted.count, 0)
            compare(popup.value, start)
        }

        function test_timePopupSpansTheWindow() {
            const popup = openPopup(timePopupComponent, {})
            compare(popup.width, window.width)
            window.width = 620
            tryCompare(popup, "width", 620)
        }
    }
}
