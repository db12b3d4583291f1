import QtQuick
import QtQuick.Templates as T
import QtTest
import org.ovo.velmora.dateandtime

Item {
    id: root

    width: 500
    height: 500
    // As an application does: the -reverse runs mirror the picker.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    Component {
        id: pickerComponent

        DatePicker {
            width: 360
            height: 420
        }
    }

    Component {
        id: implicitPickerComponent

        DatePicker {}
    }

    Component {
        id: signalSpy

        SignalSpy {}
    }

    SignalSpy {
        id: pickedSpy

        signalName: "datePicked"
    }

    TestCase {
        name: "DatePicker"
        when: windowShown

        function initTestCase() {
            // Monday first, 24-hour clock.
            testSupport.setLocale("de_DE")
        }

        function createPicker(properties) {
            const picker = createTemporaryObject(pickerComponent, root, properties)
            verify(picker)
            // Pages and rows move without animation, so that clicks land where the cells are.
            for (let page = 0; page < 3; ++page)
                pageView(picker, page).highlightMoveDuration = 0
            pageView(picker, 0).mainView.contentItem.highlightMoveDuration = 0
            pickedSpy.target = picker
            pickedSpy.clear()
            return picker
        }

        function pageView(picker, page) {
            return findChild(picker, ["dayView", "monthView", "yearView"][page])
        }

        function shownPage(picker) {
            return pageView(picker, 0).mainView.currentIndex
        }

        function rowDate(view, row, role) {
            return view.model.data(view.model.index(row, 0), role)
        }

        function currentFirstDay(picker) {
            const view = pageView(picker, 0)
            return rowDate(view, view.currentIndex, InfiniteCalendarViewModel.FirstDayOfMonthRole)
        }

        function currentStartYear(picker, page) {
            const view = pageView(picker, page)
            return rowDate(view, view.currentIndex, InfiniteCalendarViewModel.StartDateRole).getFullYear()
        }

        // The cells of the current row of a page, once its grid has loaded.
        function currentCells(picker, page) {
            const view = pageView(picker, page)
            let grid = null
            tryVerify(() => {
                for (let i = 0; i < view.children.length; ++i) {
                    const row = view.children[i]
                    if (row.index === view.currentIndex && row.status === Loader.Ready)
                        grid = row.item
                }
                return grid !== null
            }, 5000, "the current row's grid loads")
            const cells = []
            for (let i = 0; i < grid.children.length; ++i) {
                if (grid.children[i] instanceof DatePickerDelegate)
                    cells.push(grid.children[i])
            }
            return cells
        }

        // Clicks a cell once the pages and the grid have their places.
        function clickCell(picker, cell) {
            const pages = pageView(picker, 0).mainView
            waitForItemPolished(pages.contentItem)
            for (let page = 0; page < 3; ++page)
                waitForItemPolished(pageView(picker, page))
            waitForItemPolished(cell.parent)
            // Shown and still: a page that slides between press and release takes no click.
            let last = null
            tryVerify(() => {
                const centre = cell.mapToItem(picker, cell.width / 2, cell.height / 2)
                const still = last !== null && centre.x === last.x && centre.y === last.y
                last = centre
                return still && centre.x > 0 && centre.x < picker.width && centre.y > 0 && centre.y < picker.height
            }, 5000, "the cell shows")
            mouseClick(cell)
        }

        function dayCell(picker, year, month, day) {
            const cells = currentCells(picker, 0)
            for (const cell of cells) {
                if (cell.date.getFullYear() === year && cell.date.getMonth() === month && cell.date.getDate() === day)
                    return cell
            }
            return null
        }

        function headerButton(picker, text) {
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child instanceof T.AbstractButton && child.action && child.action.text === text)
                        return child
                    const found = visit(child)
                    if (found)
                        return found
                }
                return null
            }
            return visit(picker)
        }

        // The invisible dial over a header button, which accessibility tools read.
        function overlay(picker, name) {
            const visit = item => {
                for (let i = 0; i < item.children.length; ++i) {
                    const child = item.children[i]
                    if (child.Accessible.name === name && child.minimumValue !== undefined)
                        return child
                    const found = visit(child)
                    if (found)
                        return found
                }
                return null
            }
            return visit(picker)
        }

        function compareDay(actual, year, month, day, message) {
            compare([actual.getFullYear(), actual.getMonth(), actual.getDate()], [year, month, day], message)
        }

        function test_createdOnADateShowsItsPeriods() {
            const picker = createPicker({ selectedDate: new Date(2026, 11, 19) })
            compare(picker.year, 2026)
            compare(picker.month, 11)
            compare(picker.day, 19)
            compareDay(currentFirstDay(picker), 2026, 11, 1)
            compare(currentStartYear(picker, 1), 2026)
            // The decade row of the 2020s starts in 2019 and shows 2019 to 2030.
            compare(currentStartYear(picker, 2), 2019)
            const years = currentCells(picker, 2).map(cell => cell.date.getFullYear())
            compare(years[0], 2019)
            compare(years[11], 2030)
            compare(shownPage(picker), 0)
        }

        function test_stepping_data() {
            return [
                { tag: "back a month from the 31st", date: new Date(2026, 2, 31), step: "prevMonth",
                  expected: [2026, 1, 28] },
                { tag: "back a month onto the minimum", date: new Date(2026, 2, 31), step: "prevMonth",
                  minimum: new Date(2026, 2, 10), expected: [2026, 2, 10] },
                { tag: "forward a month from January 31st", date: new Date(2026, 0, 31), step: "nextMonth",
                  expected: [2026, 1, 28] },
                { tag: "forward into a leap February", date: new Date(2028, 0, 31), step: "nextMonth",
                  expected: [2028, 1, 29] },
                { tag: "forward across the year's end", date: new Date(2026, 11, 19), step: "nextMonth",
                  expected: [2027, 0, 19] },
                { tag: "back across the year's end", date: new Date(2027, 0, 19), step: "prevMonth",
                  expected: [2026, 11, 19] },
                { tag: "back a year from a leap day", date: new Date(2028, 1, 29), step: "prevYear",
                  expected: [2027, 1, 28] },
                { tag: "forward a year onto the maximum", date: new Date(2026, 11, 19), step: "nextYear",
                  maximum: new Date(2027, 5, 1), expected: [2027, 5, 1] },
                { tag: "forward a decade onto the maximum", date: new Date(2026, 11, 19), step: "nextDecade",
                  maximum: new Date(2030, 0, 15), expected: [2030, 0, 15] },
                { tag: "back a decade onto the minimum", date: new Date(2026, 11, 19), step: "prevDecade",
                  minimum: new Date(2020, 5, 15), expected: [2020, 5, 15] },
                { tag: "back a decade", date: new Date(2026, 11, 19), step: "prevDecade",
                  expected: [2016, 11, 19] },
            ]
        }

        function test_stepping(data) {
            const properties = { selectedDate: data.date }
            if (data.minimum)
                properties.minimumDate = data.minimum
            if (data.maximum)
                properties.maximumDate = data.maximum
            const picker = createPicker(properties)
            picker[data.step]()
            compareDay(picker.selectedDate, data.expected[0], data.expected[1], data.expected[2])
            // Every page moved to the new date.
            compareDay(currentFirstDay(picker), data.expected[0], data.expected[1], 1)
            compare(currentStartYear(picker, 1), data.expected[0])
            compare(currentStartYear(picker, 2), Math.trunc(data.expected[0] / 10) * 10 - 1)
        }

        function test_steppingKeepsTheTimeOfDay() {
            const picker = createPicker({ selectedDate: new Date(2026, 0, 31, 10, 30, 15, 250) })
            picker.nextMonth()
            compare(picker.selectedDate, new Date(2026, 1, 28, 10, 30, 15, 250))
        }

        function test_stepAtTheLimitChangesNothing() {
            const limit = new Date(2026, 2, 10, 14, 0)
            const picker = createPicker({ selectedDate: limit, minimumDate: limit })
            const changes = signalSpy.createObject(picker, { target: picker, signalName: "selectedDateChanged" })
            picker.prevMonth()
            compare(changes.count, 0)
            compare(picker.selectedDate, limit)
        }

        function test_scrollingTheDayPageReachesFebruary_data() {
            return [
                { tag: "29th", day: 29 },
                { tag: "30th", day: 30 },
                { tag: "31st", day: 31 },
            ]
        }

        function test_scrollingTheDayPageReachesFebruary(data) {
            const picker = createPicker({ selectedDate: new Date(2026, 0, data.day) })
            pageView(picker, 0).incrementCurrentIndex()
            compareDay(picker.selectedDate, 2026, 1, 28)
            compareDay(currentFirstDay(picker), 2026, 1, 1)
            pageView(picker, 0).decrementCurrentIndex()
            compareDay(picker.selectedDate, 2026, 0, 28)
        }

        function test_scrollingTheOtherPagesKeepsMonthAndDay() {
            const picker = createPicker({ selectedDate: new Date(2028, 1, 29) })
            headerButton(picker, "2028").action.trigger()
            compare(shownPage(picker), 2)
            pageView(picker, 2).incrementCurrentIndex()
            // The decade row of the 2030s starts in 2029; the selection moves to its first year.
            compareDay(picker.selectedDate, 2030, 1, 28)
            headerButton(picker, "Februar").action.trigger()
            compare(shownPage(picker), 1)
            pageView(picker, 1).decrementCurrentIndex()
            compareDay(picker.selectedDate, 2029, 1, 28)
        }

        function test_maximumStopsTheDayPage() {
            const picker = createPicker({ selectedDate: new Date(2026, 11, 19), maximumDate: new Date(2027, 0, 15) })
            picker.nextMonth()
            compareDay(picker.selectedDate, 2027, 0, 15)
            const cell = dayCell(picker, 2027, 0, 10)
            verify(cell)
            clickCell(picker, cell)
            compareDay(picker.selectedDate, 2027, 0, 10)
            compare(pickedSpy.count, 1)
            compareDay(currentFirstDay(picker), 2027, 0, 1)
            // The model cannot grow past January: moving further stops there.
            picker.setToDate(new Date(2027, 5, 1))
            compareDay(currentFirstDay(picker), 2027, 0, 1)
            const view = pageView(picker, 0)
            compareDay(rowDate(view, view.count - 1, InfiniteCalendarViewModel.FirstDayOfMonthRole), 2027, 0, 1)
        }

        function test_jumpToTodayFromTheYearPageOfThe1890s() {
            const picker = createPicker({ selectedDate: new Date(1893, 5, 1) })
            headerButton(picker, "1893").action.trigger()
            compare(currentStartYear(picker, 2), 1889)
            headerButton(picker, "Jump to today").action.trigger()
            const today = new Date()
            compareDay(picker.selectedDate, today.getFullYear(), today.getMonth(), today.getDate())
            compare(shownPage(picker), 2)
            compare(currentStartYear(picker, 2), Math.trunc(today.getFullYear() / 10) * 10 - 1)
            compare(currentStartYear(picker, 1), today.getFullYear())
            compareDay(currentFirstDay(picker), today.getFullYear(), today.getMonth(), 1)
        }

        function test_prependingKeepsTheStartRow() {
            const picker = createPicker({ selectedDate: new Date(2026, 11, 19) })
            const view = pageView(picker, 2)
            const startYear = rowDate(view, view.startIndex, InfiniteCalendarViewModel.StartDateRole).getFullYear()
            const rows = view.count
            headerButton(picker, "2026").action.trigger()
            picker.selectedDate = new Date(1893, 5, 1)
            verify(view.count > rows)
            compare(currentStartYear(picker, 2), 1889)
            compare(rowDate(view, view.startIndex, InfiniteCalendarViewModel.StartDateRole).getFullYear(), startYear)
        }

        function test_farDatesAreReachedWithoutGrowingThatFar() {
            const picker = createPicker({ selectedDate: new Date(2026, 11, 19) })
            const target = new Date(7026, 5, 1)
            picker.setToDate(target)
            compare(currentStartYear(picker, 1), 7026)
            compare(currentStartYear(picker, 2), 7019)
            compareDay(currentFirstDay(picker), 7026, 5, 1)
            for (let page = 0; page < 3; ++page)
                verify(pageView(picker, page).count <= 40, "page " + page + " holds " + pageView(picker, page).count + " rows")
            picker.selectedDate = new Date(-2974, 5, 1)
            compare(currentStartYear(picker, 1), -2974)
        }

        function test_scope_data() {
            return [
                { tag: "minimum at midnight", minimum: new Date(2020, 5, 15) },
                { tag: "minimum with a time of day", minimum: new Date(2020, 5, 15, 14, 0) },
            ]
        }

        function test_scope(data) {
            const picker = createPicker({ selectedDate: new Date(2020, 5, 20), minimumDate: data.minimum })
            for (const cell of currentCells(picker, 0)) {
                if (cell.date.getMonth() !== 5)
                    continue
                const day = cell.date.getDate()
                compare(cell.inScope, day >= 15, "day " + day)
                compare(cell.enabled, day >= 15, "day " + day)
                compare(cell.opacity, day >= 15 ? 1 : 0.6, "day " + day)
            }
            for (const cell of currentCells(picker, 1))
                compare(cell.inScope, cell.date.getMonth() >= 5, "month " + cell.date.getMonth())
            for (const cell of currentCells(picker, 2))
                compare(cell.inScope, cell.date.getFullYear() >= 2020, "year " + cell.date.getFullYear())
        }

        function test_cellsMarkTodayAndTheSelection() {
            const today = new Date()
            const picker = createPicker({ selectedDate: today })
            let checked = 0
            for (const cell of currentCells(picker, 0)) {
                const isToday = cell.date.getFullYear() === today.getFullYear() && cell.date.getMonth() === today.getMonth()
                    && cell.date.getDate() === today.getDate()
                compare(cell.highlighted, isToday)
                compare(cell.checked, isToday)
                compare(cell.background.visible, cell.date.getMonth() === today.getMonth())
                if (cell.checked)
                    ++checked
            }
            compare(checked, 1)
        }

        function test_cellNames() {
            const picker = createPicker({ selectedDate: new Date(2026, 11, 19) })
            const day = dayCell(picker, 2026, 11, 19)
            compare(day.Accessible.name, new Date(2026, 11, 19).toLocaleDateString(Qt.locale(), Locale.ShortFormat))
            compare(day.text, "19")
            const months = currentCells(picker, 1)
            compare(months[2].text, Qt.locale().standaloneMonthName(2))
            compare(months[2].Accessible.name, "März 2026")
        }

        function test_monthAndYearClicks() {
            const picker = createPicker({ selectedDate: new Date(2026, 11, 19) })
            headerButton(picker, "2026").action.trigger()
            const year = currentCells(picker, 2).filter(cell => cell.date.getFullYear() === 2031)
            compare(year.length, 0)
            const cell2024 = currentCells(picker, 2).filter(cell => cell.date.getFullYear() === 2024)[0]
            clickCell(picker, cell2024)
            compareDay(picker.selectedDate, 2024, 0, 1)
            compare(pickedSpy.count, 1)
            compare(shownPage(picker), 1)
            const march = currentCells(picker, 1)[2]
            clickCell(picker, march)
            compareDay(picker.selectedDate, 2024, 2, 1)
            compare(pickedSpy.count, 2)
            compare(shownPage(picker), 0)
            compareDay(currentFirstDay(picker), 2024, 2, 1)
        }

        function test_withoutDaysAMonthIsTheAnswer() {
            const picker = createPicker({ selectedDate: new Date(2026, 11, 19) })
            compare(shownPage(picker), 0)
            picker.showDays = false
            compare(shownPage(picker), 1)
            clickCell(picker, currentCells(picker, 1)[4])
            compareDay(picker.selectedDate, 2026, 4, 1)
            compare(shownPage(picker), 1)
        }

        // Also right to left, where the page view is mirrored.
        function test_madeWithoutDaysShowsTheMonths() {
            const picker = createPicker({ selectedDate: new Date(2026, 11, 19), showDays: false })
            compare(shownPage(picker), 1)
            waitForItemPolished(pageView(picker, 0).mainView.contentItem)
            compare(shownPage(picker), 1)
            compare(currentCells(picker, 1).length, 12)
        }

        // At its own size the picker shows the month names whole, on every page alike.
        function test_implicitWidthFitsTheMonthNames() {
            const picker = createTemporaryObject(implicitPickerComponent, root, { selectedDate: new Date(2026, 8, 5) })
            verify(picker)
            const cells = currentCells(picker, 1)
            compare(cells.length, 12)
            // The grid's width reaches the picker through several layouts, each on its polish.
            tryVerify(() => cells.every(cell => !cell.contentItem.labelItem.truncated), 2000, "every month name whole")
            const width = picker.implicitWidth
            for (const page of [1, 2, 0]) {
                pageView(picker, 0).mainView.currentIndex = page
                compare(picker.implicitWidth, width, "page " + page)
            }
        }

        function test_headerShowsTheSelection() {
            const picker = createPicker({ selectedDate: new Date(2026, 2, 5) })
            verify(headerButton(picker, "5").checked)
            verify(!headerButton(picker, "März").checked)
            headerButton(picker, "März").action.trigger()
            verify(headerButton(picker, "März").checked)
            verify(!headerButton(picker, "5").checked)
            compare(shownPage(picker), 1)
        }

        // The cell before a mirrored grid's first one lies to its right.
        readonly property int backKey: Application.layoutDirection === Qt.RightToLeft ? Qt.Key_Right : Qt.Key_Left

        function test_keyBeforeTheFirstCellGoesBackAMonth() {
            const picker = createPicker({ selectedDate: new Date(2026, 2, 31) })
            const cells = currentCells(picker, 0)
            cells[0].forceActiveFocus()
            keyClick(backKey)
            compareDay(picker.selectedDate, 2026, 1, 28)
        }

        function test_keyBeforeTheFirstCellInScopeDoesNothing() {
            const picker = createPicker({ selectedDate: new Date(2020, 5, 20), minimumDate: new Date(2020, 5, 15) })
            const first = dayCell(picker, 2020, 5, 15)
            verify(first.focus)
            first.forceActiveFocus()
            keyClick(backKey)
            verify(first.activeFocus)
            compareDay(picker.selectedDate, 2020, 5, 20)
            keyClick(backKey === Qt.Key_Left ? Qt.Key_Right : Qt.Key_Left)
            verify(dayCell(picker, 2020, 5, 16).activeFocus)
        }

        function test_cellsMirrorRightToLeft() {
            const picker = createPicker({ selectedDate: new Date(2026, 11, 19) })
            const cells = currentCells(picker, 0)
            const rightToLeft = Application.layoutDirection === Qt.RightToLeft
            // The grid is made apart and lays itself out again once in the picker.
            tryVerify(() => cells[1].x !== cells[0].x && (cells[0].x > cells[1].x) === rightToLeft)
        }

        function test_overlaysReportTheLimits() {
            const picker = createPicker({ selectedDate: new Date(2020, 5, 20), minimumDate: new Date(2020, 5, 15),
                                          maximumDate: new Date(2021, 2, 3) })
            const day = overlay(picker, "Day")
            const month = overlay(picker, "Month")
            const year = overlay(picker, "Year")
            compare([day.value, day.minimumValue, day.maximumValue, day.stepSize], [20, 15, 31, 1])
            compare([month.value, month.minimumValue, month.maximumValue], [6, 6, 12])
            compare([year.value, year.minimumValue, year.maximumValue], [2020, 2020, 2021])
            compare(day.Accessible.role, Accessible.Dial)
            // The dial stands in for the button under it.
            verify(headerButton(picker, "20").Accessible.ignored)
        }

        function test_overlayWritesGoToTheSelection() {
            const picker = createPicker({ selectedDate: new Date(2020, 0, 31) })
            const day = overlay(picker, "Day")
            const month = overlay(picker, "Month")
            const year = overlay(picker, "Year")
            month.value = 2
            compareDay(picker.selectedDate, 2020, 1, 29)
            compare(month.value, 2)
            day.value = 10
            compareDay(picker.selectedDate, 2020, 1, 10)
            year.value = 2023
            compareDay(picker.selectedDate, 2023, 1, 10)
            compareDay(currentFirstDay(picker), 2023, 1, 1)
            // The value follows the date again afterwards.
            picker.prevMonth()
            compare(month.value, 1)
        }

        // In America/Sao_Paulo the clocks skipped the midnight that began 4 November 2018.
        function test_dayWhoseMidnightIsSkipped() {
            const picker = createPicker({ selectedDate: new Date(2018, 11, 4) })
            picker.prevMonth()
            compareDay(picker.selectedDate, 2018, 10, 4)
            const cell = dayCell(picker, 2018, 10, 4)
            verify(cell)
            picker.selectedDate = new Date(2018, 10, 20)
            clickCell(picker, cell)
            compareDay(picker.selectedDate, 2018, 10, 4)
            headerButton(picker, "November").action.trigger()
            clickCell(picker, currentCells(picker, 1)[10])
            compareDay(picker.selectedDate, 2018, 10, 1)
        }

        function test_invalidDateShowsNoRows() {
            const picker = createPicker({ selectedDate: new Date(NaN) })
            for (let page = 0; page < 3; ++page)
                compare(pageView(picker, page).count, 0)
        }
    }
}
