import QtQuick
import QtTest
import org.ovo.velmora.dateandtime 1.0

Item {
    id: root

    width: 200
    height: 200

    Component {
        id: yearComponent
        YearModel {}
    }

    Component {
        id: monthComponent
        MonthModel {}
    }

    // Rows appear once QML completes the model; delegates reach them by role name.
    Component {
        id: calendarComponent
        Repeater {
            model: InfiniteCalendarViewModel {
                scale: InfiniteCalendarViewModel.YearScale
                currentDate: new Date(2026, 11, 19)
            }
            delegate: Item {
                required property date startDate
                required property date firstDay
                required property int selectedMonth
                required property int selectedYear
            }
        }
    }

    SignalSpy {
        id: dateSpy
        target: AndroidIntegration
        signalName: "datePickerFinished"
    }

    TestCase {
        name: "DateAndTimeModule"
        when: windowShown

        function test_enumerations() {
            compare(InfiniteCalendarViewModel.WeekScale, 0)
            compare(InfiniteCalendarViewModel.MonthScale, 1)
            compare(InfiniteCalendarViewModel.YearScale, 2)
            compare(InfiniteCalendarViewModel.DecadeScale, 3)
            compare(InfiniteCalendarViewModel.StartDateRole, 257)
            compare(InfiniteCalendarViewModel.FirstDayOfMonthRole, 258)
            compare(InfiniteCalendarViewModel.SelectedMonthRole, 259)
            compare(InfiniteCalendarViewModel.SelectedYearRole, 260)
        }

        function test_yearModel() {
            const model = createTemporaryObject(yearComponent, root)
            verify(model)
            compare(model.year, new Date().getFullYear())
        }

        function test_monthModel() {
            const model = createTemporaryObject(monthComponent, root)
            verify(model)
            const today = new Date()
            compare(model.year, today.getFullYear())
            compare(model.month, today.getMonth() + 1)
            compare(model.weekDays.length, 7)
            model.next()
            model.previous()
            compare(model.month, today.getMonth() + 1)
        }

        function test_calendarRows() {
            const repeater = createTemporaryObject(calendarComponent, root)
            verify(repeater)
            compare(repeater.count, 10)
            const current = repeater.itemAt(5)
            compare(current.selectedYear, 2026)
            compare(current.selectedMonth, 12)
            compare(current.startDate.getFullYear(), 2026)
            compare(current.firstDay.getDate(), 1)
            repeater.model.addDates(true)
            compare(repeater.count, 20)
            compare(repeater.itemAt(19).selectedYear, 2040)
        }

        function test_singleton() {
            verify(AndroidIntegration)
            compare(typeof AndroidIntegration.showDatePicker, "function")
            compare(typeof AndroidIntegration.showTimePicker, "function")
            dateSpy.clear()
            ignoreWarning("The platform date picker exists only on Android.")
            AndroidIntegration.showDatePicker(Date.now())
            tryCompare(dateSpy, "count", 1)
            compare(dateSpy.signalArguments[0][0], false)
        }
    }
}
