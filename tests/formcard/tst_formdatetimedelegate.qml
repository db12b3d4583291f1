import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.dateandtime
import org.ovo.velmora.formcard

Item {
    id: root

    Component {
        id: windowComponent

        Tavinoro.ApplicationWindow {
            property alias first: first
            property alias second: second

            width: 500
            height: 600
            visible: true
            LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
            LayoutMirroring.childrenInherit: true

            FormCard {
                width: parent.width

                FormDateTimeDelegate {
                    id: first

                    text: "Starts"
                }

                FormDelegateSeparator {}

                FormDateTimeDelegate {
                    id: second

                    text: "Ends"
                }
            }
        }
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    TestCase {
        name: "FormDateTimeDelegate"
        when: windowShown

        property var window: null

        function cleanup() {
            testSupport.setLocale("de_DE")
        }

        // The rows read the locale when they make their texts: switch first.
        function createWindow(locale) {
            testSupport.setLocale(locale || "de_DE")
            window = createTemporaryObject(windowComponent, root)
            verify(window)
            waitForRendering(window.contentItem)
            return window
        }

        function dateButton(row) {
            return findChild(row, "dateButton")
        }

        function timeButton(row) {
            return findChild(row, "timeButton")
        }

        // The popup a row made, a child of its window.
        function openedPopup(kind) {
            let popup = null
            tryVerify(() => {
                popup = findChild(window, kind)
                return popup !== null && popup.opened
            }, 5000, kind + " opens")
            return popup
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

        // Another day of this year than today.
        function dayThisYear() {
            const today = new Date()
            const day = new Date(today.getFullYear(), 2, 5, 10, 30)
            if (day.getMonth() === today.getMonth() && day.getDate() === today.getDate())
                day.setDate(6)
            return day
        }

        function twoDigits(number) {
            return (number < 10 ? "0" : "") + number
        }

        function test_dateText_data() {
            const day = dayThisYear()
            const dd = twoDigits(day.getDate())
            const yy = twoDigits(day.getFullYear() % 100)
            const rows = []
            for (const locale of ["en_GB", "de_DE", "en_US", "nl_NL", "sv_SE"]) {
                const prefix = day.toLocaleDateString(Qt.locale(locale), "ddd, ")
                const thisYear = {
                    "en_GB": dd + "/03",
                    "de_DE": dd + ".03." + yy,
                    "en_US": "3/" + day.getDate() + "/" + yy,
                    "nl_NL": dd + "-03",
                    "sv_SE": "03-" + dd,
                }[locale]
                rows.push({ tag: locale + " this year", locale: locale, value: day, text: prefix + thisYear })
                const otherYear = new Date(2019, 5, 3, 14, 5)
                rows.push({ tag: locale + " another year", locale: locale, value: otherYear,
                            text: otherYear.toLocaleDateString(Qt.locale(locale), "ddd, ")
                                  + otherYear.toLocaleDateString(Qt.locale(locale), Locale.ShortFormat) })
            }
            return rows
        }

        function test_dateText(data) {
            createWindow(data.locale)
            window.first.value = data.value
            compare(dateButton(window.first).text, data.text)
            compare(dateButton(window.first).Accessible.name, data.text)
        }

        function test_todayAndNotSet() {
            createWindow("en_GB")
            const today = new Date()
            today.setHours(23, 59)
            window.first.value = today
            compare(dateButton(window.first).text, "Today")
            window.first.value = new Date(NaN)
            compare(dateButton(window.first).text, "Not set")
            compare(timeButton(window.first).text, "Not set")
        }

        function test_timeText_data() {
            return [
                { tag: "24-hour", locale: "de_DE", text: "14:05" },
                { tag: "12-hour", locale: "en_US", text: "2:05 PM" },
                // The C locale's short format has seconds.
                { tag: "seconds left out", locale: "C", text: "14:05" },
            ]
        }

        function test_timeText(data) {
            createWindow(data.locale)
            window.first.value = new Date(2026, 5, 3, 14, 5, 9)
            compare(timeButton(window.first).text, data.text)
        }

        function test_pickedDateKeepsTheTimeOfDay() {
            createWindow()
            window.first.value = new Date(2026, 0, 31, 10, 30, 15, 500)
            mouseClick(dateButton(window.first))
            const popup = openedPopup("datePopup")
            compare(popup.value, new Date(2026, 0, 31, 10, 30, 15, 500))
            popup.contentItem.selectedDate = new Date(2026, 1, 15)
            pressButton(popup, "selectButton")
            compare(window.first.value, new Date(2026, 1, 15, 10, 30, 15, 500))
            // The popup goes once closed.
            tryVerify(() => findChild(window, "datePopup") === null)
        }

        function test_pickedTimeKeepsDateAndSeconds() {
            createWindow()
            window.first.value = new Date(2026, 0, 31, 10, 30, 15, 500)
            mouseClick(timeButton(window.first))
            const popup = openedPopup("timePopup")
            compare(popup.value, new Date(2026, 0, 31, 10, 30, 15, 500))
            findChild(popup.contentItem, "hoursTumbler").currentIndex = 18
            findChild(popup.contentItem, "minutesTumbler").currentIndex = 45
            pressButton(popup, "selectButton")
            compare(window.first.value, new Date(2026, 0, 31, 18, 45, 15, 500))
            tryVerify(() => findChild(window, "timePopup") === null)
        }

        function test_cancelLeavesTheValue() {
            createWindow()
            const start = new Date(2026, 0, 31, 10, 30)
            window.first.value = start
            const changes = signalSpy.createObject(root, { target: window.first, signalName: "valueChanged" })
            mouseClick(dateButton(window.first))
            let popup = openedPopup("datePopup")
            popup.contentItem.nextMonth()
            pressButton(popup, "cancelButton")
            tryVerify(() => findChild(window, "datePopup") === null)
            mouseClick(timeButton(window.first))
            popup = openedPopup("timePopup")
            findChild(popup.contentItem, "hoursTumbler").currentIndex = 3
            pressButton(popup, "cancelButton")
            tryVerify(() => findChild(window, "timePopup") === null)
            compare(changes.count, 0)
            compare(window.first.value, start)
        }

        function test_unsetValueStartsFromTheInitialValue() {
            createWindow()
            const row = window.first
            row.initialValue = new Date(2025, 4, 6, 7, 8, 9)
            row.value = new Date(NaN)
            mouseClick(dateButton(row))
            const popup = openedPopup("datePopup")
            compare(popup.value, row.initialValue)
            popup.contentItem.selectedDate = new Date(2026, 1, 15)
            pressButton(popup, "selectButton")
            compare(row.value, new Date(2026, 1, 15, 7, 8, 9))
            compare(timeButton(row).text, "07:08")
        }

        function test_popupSizeAndPlace() {
            createWindow()
            mouseClick(dateButton(window.first))
            const popup = openedPopup("datePopup")
            verify(popup.modal)
            compare(popup.height, Tavinoro.Units.gridUnit * 20)
            compare(popup.width, Math.min(Tavinoro.Units.gridUnit * 20, window.width - Tavinoro.Units.gridUnit * 2))
            compare(popup.x, Math.round((window.width - popup.width) / 2))
            compare(popup.y, Math.round((window.height - popup.height) / 2))
            popup.close()
            tryVerify(() => findChild(window, "datePopup") === null)
            mouseClick(timeButton(window.first))
            const timePopup = openedPopup("timePopup")
            verify(timePopup.modal)
            compare(timePopup.parent, window.T.Overlay.overlay)
            compare(timePopup.x, Math.round((window.width - timePopup.width) / 2))
        }

        function test_limitsReachThePickerByDay() {
            createWindow()
            const row = window.first
            row.value = new Date(2026, 2, 10, 9, 0)
            row.minimumDate = Qt.binding(() => new Date(2026, 2, 5, 14, 0))
            row.maximumDate = new Date(2026, 2, 20, 8, 0)
            mouseClick(dateButton(row))
            const popup = openedPopup("datePopup")
            compare(popup.minimumDate, new Date(2026, 2, 5))
            compare(popup.maximumDate, new Date(2026, 2, 20))
            // The row's own limits are the application's, bindings and all.
            compare(row.minimumDate, new Date(2026, 2, 5, 14, 0))
            compare(row.maximumDate, new Date(2026, 2, 20, 8, 0))
        }

        function test_limitBindingsStayLive() {
            createWindow()
            const row = window.first
            let limit = new Date(2026, 2, 5, 14, 0)
            row.minimumDate = Qt.binding(() => window.second.value)
            window.second.value = limit
            mouseClick(dateButton(row))
            let popup = openedPopup("datePopup")
            popup.close()
            tryVerify(() => findChild(window, "datePopup") === null)
            limit = new Date(2026, 3, 1, 9, 0)
            window.second.value = limit
            compare(row.minimumDate, limit)
            mouseClick(dateButton(row))
            popup = openedPopup("datePopup")
            compare(popup.minimumDate, new Date(2026, 3, 1))
        }

        function test_readOnlyOpensNothing() {
            createWindow()
            const row = window.first
            row.readOnly = true
            verify(!dateButton(row).background.visible)
            verify(!timeButton(row).background.visible)
            mouseClick(dateButton(row))
            mouseClick(timeButton(row))
            compare(findChild(window, "datePopup"), null)
            compare(findChild(window, "timePopup"), null)
            row.readOnly = false
            verify(dateButton(row).background.visible)
        }

        function test_displays_data() {
            return [
                { tag: "date and time", display: FormDateTimeDelegate.DateTimeDisplay.DateTime, date: true, time: true },
                { tag: "date", display: FormDateTimeDelegate.DateTimeDisplay.Date, date: true, time: false },
                { tag: "time", display: FormDateTimeDelegate.DateTimeDisplay.Time, date: false, time: true },
            ]
        }

        function test_displays(data) {
            createWindow()
            const row = window.first
            row.dateTimeDisplay = data.display
            waitForItemPolished(row.contentItem)
            compare(dateButton(row).visible, data.date)
            compare(timeButton(row).visible, data.time)
            const both = data.date && data.time
            // The title stands above both buttons, or inside the one.
            const title = row.contentItem.children[0]
            compare(title.visible, both)
            const separator = dateButton(row).parent.children[1]
            compare(separator.opacity, both ? 0.5 : 0)
            const shown = data.date ? dateButton(row) : timeButton(row)
            // A hidden separator keeps its pixel.
            fuzzyCompare(shown.width, both ? row.width / 2 : row.width, 1)
        }

        function test_separatorHidesWhileHovered() {
            createWindow()
            const row = window.first
            const separator = dateButton(row).parent.children[1]
            compare(separator.opacity, 0.5)
            mouseMove(timeButton(row))
            tryCompare(separator, "opacity", 0)
            mouseMove(row, -5, -5)
        }

        function test_statusMessage() {
            createWindow()
            const row = window.first
            const message = row.contentItem.children[2]
            verify(!message.visible)
            row.status = Tavinoro.MessageType.Error
            row.statusMessage = "Pick a later day."
            verify(message.visible)
            compare(message.text, "Pick a later day.")
            compare(message.type, Tavinoro.MessageType.Error)
        }

        function test_focusOnlyWithATitle() {
            createWindow()
            compare(window.first.focusPolicy, Qt.TabFocus)
            window.first.text = ""
            compare(window.first.focusPolicy, Qt.NoFocus)
        }

        function test_platformPickerAnswersItsOwnRow_data() {
            return [
                { tag: "date", button: "dateButton", signalName: "datePickerFinished",
                  warning: "The platform date picker exists only on Android.",
                  answer: new Date(2026, 1, 15), expected: new Date(2026, 1, 15, 10, 30, 15) },
                { tag: "time", button: "timeButton", signalName: "timePickerFinished",
                  warning: "The platform time picker exists only on Android.",
                  answer: new Date(2026, 7, 1, 18, 45), expected: new Date(2026, 0, 31, 18, 45, 15) },
            ]
        }

        function test_platformPickerAnswersItsOwnRow(data) {
            createWindow()
            const start = new Date(2026, 0, 31, 10, 30, 15)
            for (const row of [window.first, window.second]) {
                row._useAndroidPickers = true
                row.value = start
            }
            const button = findChild(window.second, data.button)
            const answers = signalSpy.createObject(root, { target: AndroidIntegration, signalName: data.signalName })
            // Off Android the bridge warns and answers with a cancelled pick.
            ignoreWarning(data.warning)
            mouseClick(button)
            verify(button.androidPickerActive)
            compare(findChild(window, "datePopup"), null)
            compare(findChild(window, "timePopup"), null)
            AndroidIntegration[data.signalName](true, data.answer)
            compare(window.second.value, data.expected)
            compare(window.first.value, start)
            verify(!button.androidPickerActive)
            // The bridge's own cancelled answer reaches no row any more.
            tryCompare(answers, "count", 2)
            compare(window.second.value, data.expected)
            compare(window.first.value, start)
        }

        function test_cancelledPlatformPickerChangesNothing() {
            createWindow()
            const start = new Date(2026, 0, 31, 10, 30)
            window.first._useAndroidPickers = true
            window.first.value = start
            ignoreWarning("The platform date picker exists only on Android.")
            mouseClick(dateButton(window.first))
            verify(dateButton(window.first).androidPickerActive)
            tryVerify(() => !dateButton(window.first).androidPickerActive, 5000, "the cancelled answer arrives")
            compare(window.first.value, start)
        }

        // A platform picker that never answered leaves its button waiting; the answer to the
        // next row's picker is still that row's alone.
        function test_unansweredPlatformPickerTakesNoLaterAnswer() {
            createWindow()
            const start = new Date(2026, 0, 31, 10, 30)
            for (const row of [window.first, window.second]) {
                row._useAndroidPickers = true
                row.value = start
            }
            const waiting = dateButton(window.first)
            ignoreWarning("The platform date picker exists only on Android.")
            mouseClick(waiting)
            tryVerify(() => !waiting.androidPickerActive)
            waiting.androidPickerActive = true
            ignoreWarning("The platform date picker exists only on Android.")
            mouseClick(dateButton(window.second))
            AndroidIntegration.datePickerFinished(true, new Date(2026, 1, 15))
            compare(window.second.value, new Date(2026, 1, 15, 10, 30))
            compare(window.first.value, start)
            verify(!waiting.androidPickerActive)
        }

        function shownTexts(item) {
            let found = []
            for (const child of Array.from(item.children)) {
                if (!child.visible)
                    continue
                if (child instanceof Text && child.text !== "")
                    found.push(child)
                found = found.concat(shownTexts(child))
            }
            return found
        }

        // Every text starts at the row's start, right to left too, whatever its own direction.
        function test_textsStartAtTheRowsStart_data() {
            return test_displays_data()
        }

        function test_textsStartAtTheRowsStart(data) {
            createWindow()
            const row = window.first
            row.dateTimeDisplay = data.display
            row.statusMessage = "Only later days"
            waitForItemPolished(row.contentItem)
            const expected = Application.layoutDirection === Qt.RightToLeft ? Text.AlignRight : Text.AlignLeft
            const texts = shownTexts(row)
            verify(texts.length >= 3)
            for (const text of texts)
                compare(text.effectiveHorizontalAlignment, expected, text.text)
        }

        function test_rowsMirrorRightToLeft() {
            createWindow()
            const row = window.first
            waitForItemPolished(row.contentItem)
            compare(dateButton(row).x > timeButton(row).x, Application.layoutDirection === Qt.RightToLeft)
        }
    }
}
