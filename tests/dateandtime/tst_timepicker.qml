import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.velmora.dateandtime

Item {
    id: root

    width: 400
    height: 400

    Component {
        id: pickerComponent

        TimePicker {}
    }

    TestCase {
        name: "TimePicker"
        when: windowShown

        function cleanup() {
            testSupport.setLocale("C")
        }

        // The locale is read when the picker is made.
        function createPicker(locale, properties) {
            testSupport.setLocale(locale)
            const picker = createTemporaryObject(pickerComponent, root, properties)
            verify(picker)
            return picker
        }

        function tumbler(picker, name) {
            return findChild(picker, name)
        }

        function shownText(tumbler) {
            return tumbler.currentItem.text
        }

        // en_US reads a 12-hour clock, de_DE a 24-hour one.
        function test_clockOfTheLocale_data() {
            return [
                { tag: "en_US", locale: "en_US", hourItems: 12, amPm: true },
                { tag: "de_DE", locale: "de_DE", hourItems: 24, amPm: false },
            ]
        }

        function test_clockOfTheLocale(data) {
            const picker = createPicker(data.locale, {})
            compare(picker._isAmPm, data.amPm)
            const hours = tumbler(picker, "hoursTumbler")
            compare(hours.count, data.hourItems)
            compare(tumbler(picker, "amPmTumbler").visible, data.amPm)
            compare(tumbler(picker, "minutesTumbler").count, 60)
        }

        function test_formatText_data() {
            return [
                { tag: "midnight on a 12-hour clock", count: 12, value: 0, text: "12" },
                { tag: "one on a 12-hour clock", count: 12, value: 1, text: "01" },
                { tag: "midnight on a 24-hour clock", count: 24, value: 0, text: "00" },
                { tag: "two digits", count: 60, value: 45, text: "45" },
                { tag: "half of the day", count: 2, value: "PM", text: "PM" },
            ]
        }

        function test_formatText(data) {
            const picker = createPicker("en_US", {})
            compare(picker.formatText(data.count, data.value), data.text)
        }

        function test_startPositions_data() {
            return [
                { tag: "noon", locale: "en_US", hours: 12, hourText: "12", pm: true },
                { tag: "midnight", locale: "en_US", hours: 0, hourText: "12", pm: false },
                { tag: "one in the afternoon", locale: "en_US", hours: 13, hourText: "01", pm: true },
                { tag: "eleven in the morning", locale: "en_US", hours: 11, hourText: "11", pm: false },
                { tag: "24-hour midnight", locale: "de_DE", hours: 0, hourText: "00", pm: false },
                { tag: "24-hour evening", locale: "de_DE", hours: 23, hourText: "23", pm: false },
            ]
        }

        function test_startPositions(data) {
            const picker = createPicker(data.locale, { hours: data.hours, minutes: 7 })
            compare(shownText(tumbler(picker, "hoursTumbler")), data.hourText)
            compare(shownText(tumbler(picker, "minutesTumbler")), "07")
            compare(picker._pm, data.pm)
            if (picker._isAmPm)
                compare(shownText(tumbler(picker, "amPmTumbler")), data.pm ? Qt.locale().pmText : Qt.locale().amText)
            // The start positions write nothing back.
            compare(picker.hours, data.hours)
            compare(picker.minutes, 7)
        }

        function test_switchingToMorningAtNoon() {
            const picker = createPicker("en_US", { hours: 12 })
            tumbler(picker, "amPmTumbler").currentIndex = 0
            compare(picker.hours, 0)
            verify(!picker._pm)
            compare(shownText(tumbler(picker, "hoursTumbler")), "12")
        }

        function test_turningPastElevenInTheAfternoon() {
            const picker = createPicker("en_US", { hours: 23 })
            const hours = tumbler(picker, "hoursTumbler")
            compare(hours.currentIndex, 11)
            hours.currentIndex = 0
            compare(picker.hours, 12)
        }

        function test_turningTheTumblers_data() {
            return [
                { tag: "12-hour morning", locale: "en_US", start: 9, index: 4, hours: 4 },
                { tag: "12-hour afternoon", locale: "en_US", start: 21, index: 4, hours: 16 },
                { tag: "24-hour", locale: "de_DE", start: 9, index: 17, hours: 17 },
            ]
        }

        function test_turningTheTumblers(data) {
            const picker = createPicker(data.locale, { hours: data.start, minutes: 0 })
            tumbler(picker, "hoursTumbler").currentIndex = data.index
            compare(picker.hours, data.hours)
            tumbler(picker, "minutesTumbler").currentIndex = 59
            compare(picker.minutes, 59)
        }

        function test_hoursWrittenFromOutside_data() {
            return [
                { tag: "12-hour afternoon", locale: "en_US", hours: 15, hourText: "03", pm: true },
                { tag: "12-hour noon", locale: "en_US", hours: 12, hourText: "12", pm: true },
                { tag: "12-hour morning", locale: "en_US", hours: 4, hourText: "04", pm: false },
                { tag: "24-hour", locale: "de_DE", hours: 15, hourText: "15", pm: false },
            ]
        }

        function test_hoursWrittenFromOutside(data) {
            const picker = createPicker(data.locale, { hours: 9, minutes: 10 })
            picker.hours = data.hours
            compare(picker.hours, data.hours)
            compare(shownText(tumbler(picker, "hoursTumbler")), data.hourText)
            compare(picker._pm, data.pm)
            if (picker._isAmPm)
                compare(tumbler(picker, "amPmTumbler").currentIndex, data.pm ? 1 : 0)
            // The minute tumbler keeps its place when minutes change from outside.
            picker.minutes = 40
            compare(tumbler(picker, "minutesTumbler").currentIndex, 10)
        }

        function test_valueInterfaces_data() {
            return [
                { tag: "12-hour", locale: "en_US", hours: 15, value: 3, minimum: 1, maximum: 12 },
                { tag: "12-hour midnight", locale: "en_US", hours: 0, value: 12, minimum: 1, maximum: 12 },
                { tag: "24-hour", locale: "de_DE", hours: 15, value: 15, minimum: 0, maximum: 23 },
            ]
        }

        function test_valueInterfaces(data) {
            const picker = createPicker(data.locale, { hours: data.hours, minutes: 25 })
            const hours = tumbler(picker, "hoursTumbler")
            compare([hours.value, hours.minimumValue, hours.maximumValue, hours.stepSize],
                    [data.value, data.minimum, data.maximum, 1])
            compare(hours.Accessible.role, Accessible.Dial)
            compare(hours.Accessible.name, "Hours")
            const minutes = tumbler(picker, "minutesTumbler")
            compare([minutes.value, minutes.minimumValue, minutes.maximumValue], [25, 0, 59])
            compare(minutes.Accessible.name, "Minutes")
        }

        function test_valueWrittenThroughTheInterface_data() {
            return [
                { tag: "12-hour noon", locale: "en_US", start: 14, value: 12, hours: 12 },
                { tag: "12-hour morning", locale: "en_US", start: 2, value: 12, hours: 0 },
                { tag: "12-hour afternoon", locale: "en_US", start: 14, value: 5, hours: 17 },
                { tag: "24-hour", locale: "de_DE", start: 14, value: 5, hours: 5 },
            ]
        }

        function test_valueWrittenThroughTheInterface(data) {
            const picker = createPicker(data.locale, { hours: data.start })
            const hours = tumbler(picker, "hoursTumbler")
            hours.value = data.value
            compare(picker.hours, data.hours)
            // Bound to the hours again.
            picker.hours = data.start
            compare(hours.value, picker._isAmPm ? (data.start % 12 === 0 ? 12 : data.start % 12) : data.start)
            const minutes = tumbler(picker, "minutesTumbler")
            minutes.value = 33
            compare(minutes.currentIndex, 33)
            compare(picker.minutes, 33)
        }

        function test_stepActions() {
            const picker = createPicker("de_DE", { hours: 23, minutes: 0 })
            const hours = tumbler(picker, "hoursTumbler")
            hours.Accessible.increaseAction()
            compare(picker.hours, 0)
            hours.Accessible.decreaseAction()
            compare(picker.hours, 23)
            const minutes = tumbler(picker, "minutesTumbler")
            minutes.Accessible.decreaseAction()
            compare(picker.minutes, 59)
        }

        function test_halfOfTheDayAction() {
            const picker = createPicker("en_US", { hours: 8 })
            const amPm = tumbler(picker, "amPmTumbler")
            compare(amPm.Accessible.name, Qt.locale().amText)
            amPm.Accessible.toggleAction()
            compare(picker.hours, 20)
            compare(amPm.Accessible.name, Qt.locale().pmText)
            amPm.Accessible.pressAction()
            compare(picker.hours, 8)
        }

        function test_keysMoveBetweenTumblers() {
            const picker = createPicker("en_US", {})
            const hours = tumbler(picker, "hoursTumbler")
            hours.forceActiveFocus()
            keyClick(Qt.Key_Right)
            verify(tumbler(picker, "minutesTumbler").activeFocus)
            keyClick(Qt.Key_Right)
            verify(tumbler(picker, "amPmTumbler").activeFocus)
        }
    }
}
