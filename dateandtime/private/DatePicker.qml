import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components as Components
import org.ovo.velmora.dateandtime
import "calendar.js" as Calendar

// A day of a month, a month of a year or a year of a decade, each on a page that scrolls
// through time without end. Every change of selectedDate moves the three pages to it.
T.Control {
    id: root

    property date selectedDate: new Date()
    readonly property int year: selectedDate.getFullYear()
    // 0 to 11.
    readonly property int month: selectedDate.getMonth()
    readonly property int day: selectedDate.getDate()
    // Whether the day page is in use; without it a picked month is the answer.
    property bool showDays: true
    // Inclusive limits, by whole days; unset limits limit nothing.
    property date minimumDate
    property date maximumDate

    // A day, month or year cell was clicked.
    signal datePicked(date pickedDate)

    // Moves the three pages to the date, or to the limit it lies beyond.
    function setToDate(date: date) {
        if (__guard)
            return
        __guard = true
        const target = Calendar.limited(date, minimumDate, maximumDate)
        __moveView(monthView, yearScaleModel, target, 1)
        __moveView(yearView, decadeScaleModel, target, 2)
        if (showDays)
            __moveView(dayView, monthScaleModel, target, 0)
        const shown = pages.currentIndex
        __followRow(shown === 0 ? dayView : shown === 1 ? monthView : yearView,
                    shown === 0 ? monthScaleModel : shown === 1 ? yearScaleModel : decadeScaleModel, shown)
        // Grids load for the rows the pages came to, not for those they passed.
        __loadAround(monthView, yearScaleModel, 1)
        __loadAround(yearView, decadeScaleModel, 2)
        if (showDays)
            __loadAround(dayView, monthScaleModel, 0)
        __placed = true
        __guard = false
    }

    function goToday() {
        selectedDate = new Date()
    }

    function prevMonth() {
        __stepBack(1)
    }

    function nextMonth() {
        __stepForward(1)
    }

    function prevYear() {
        __stepBack(12)
    }

    function nextYear() {
        __stepForward(12)
    }

    function prevDecade() {
        __stepBack(120)
    }

    function nextDecade() {
        __stepForward(120)
    }

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Tavinoro.Units.largeSpacing

    onActiveFocusChanged: {
        if (activeFocus)
            pageButtons.__focusFirst()
    }
    onSelectedDateChanged: {
        if (__ready)
            setToDate(selectedDate)
    }
    onShowDaysChanged: {
        if (!showDays && pages.currentIndex === 0)
            pages.currentIndex = 1
        else if (showDays && __ready)
            setToDate(selectedDate)
    }
    Component.onCompleted: {
        __completed = true
        // Again here: a mirrored page view drops a page chosen while it was being created.
        if (!showDays && pages.currentIndex === 0)
            pages.currentIndex = 1
        if (__ready)
            setToDate(selectedDate)
    }

    Tavinoro.Action {
        id: dayAction

        text: root.day.toString()
        checked: pages.currentIndex === 0
        enabled: root.showDays
        onTriggered: pages.currentIndex = 0
    }

    Tavinoro.Action {
        id: monthAction

        text: root.selectedDate.toLocaleDateString(Qt.locale(), "MMMM")
        checked: pages.currentIndex === 1
        onTriggered: pages.currentIndex = 1
    }

    Tavinoro.Action {
        id: yearAction

        text: root.year.toString()
        checked: pages.currentIndex === 2
        onTriggered: pages.currentIndex = 2
    }

    Tavinoro.Action {
        id: goPreviousAction

        icon.name: "go-previous-view-symbolic"
        text: i18ndc("vel-mora6", "@action:button", "Go Previous") // qmllint disable unqualified
        displayHint: Tavinoro.DisplayHint.IconOnly
        onTriggered: {
            if (pages.currentIndex === 1)
                root.prevYear()
            else if (pages.currentIndex === 2)
                root.prevDecade()
            else
                root.prevMonth()
        }
    }

    Tavinoro.Action {
        id: todayAction

        icon.name: "go-jump-today-symbolic"
        text: i18ndc("vel-mora6", "@action:button", "Jump to today") // qmllint disable unqualified
        displayHint: Tavinoro.DisplayHint.IconOnly
        onTriggered: root.goToday()
    }

    Tavinoro.Action {
        id: goNextAction

        icon.name: "go-next-view-symbolic"
        text: i18ndc("vel-mora6", "@action:button", "Go Next") // qmllint disable unqualified
        displayHint: Tavinoro.DisplayHint.IconOnly
        onTriggered: {
            if (pages.currentIndex === 1)
                root.nextYear()
            else if (pages.currentIndex === 2)
                root.nextDecade()
            else
                root.nextMonth()
        }
    }

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: 0

        RowLayout {
            Layout.fillWidth: true
            // The buttons fill the row's height, which is their own: the pages take the rest.
            Layout.fillHeight: false
            Layout.bottomMargin: Tavinoro.Units.smallSpacing

            Item {
                implicitWidth: pageButtons.implicitWidth
                implicitHeight: pageButtons.implicitHeight
                Layout.fillHeight: true

                Components.SegmentedButton {
                    id: pageButtons

                    function __focusFirst() {
                        for (let i = 0; i < children.length; ++i) {
                            const button = children[i] as T.AbstractButton
                            if (button) {
                                button.forceActiveFocus()
                                return
                            }
                        }
                    }

                    anchors.fill: parent
                    actions: [dayAction, monthAction, yearAction]
                }

                // Each button is announced as a dial over its part of the date.
                // The 6.4 linter reports the document's ids as unqualified inside a component;
                // a Loader of 6.4 cannot make bound components, so the components stay unbound.
                // qmllint disable unqualified
                Repeater {
                    model: pageButtons.children

                    delegate: Item {
                        id: overlay

                        required property Item modelData
                        readonly property T.Action __action: (modelData as T.AbstractButton)?.action ?? null
                        readonly property int __part: __action === dayAction ? 0 : __action === monthAction ? 1 : 2
                        readonly property int __boundValue: root.__partValue(__part)

                        // What the accessibility value interface reads and writes.
                        property int value: __boundValue
                        readonly property int minimumValue: root.__partMinimum(__part)
                        readonly property int maximumValue: root.__partMaximum(__part)
                        readonly property int stepSize: 1

                        x: modelData.x
                        y: modelData.y
                        width: modelData.width
                        height: modelData.height

                        Accessible.ignored: __action === null
                        Accessible.role: Accessible.Dial
                        Accessible.focusable: true
                        Accessible.focused: modelData.activeFocus
                        Accessible.name: __part === 0 ? i18nd("vel-mora6", "Day")
                                       : __part === 1 ? i18nd("vel-mora6", "Month")
                                       : i18nd("vel-mora6", "Year")

                        onValueChanged: {
                            if (value === __boundValue)
                                return
                            root.__setPart(__part, value)
                            value = Qt.binding(() => overlay.__boundValue)
                        }
                        Component.onCompleted: {
                            if (__action !== null)
                                modelData.Accessible.ignored = true
                        }
                    }
                }
            }

            // qmllint enable unqualified

            Item {
                Layout.fillWidth: true
            }

            Components.SegmentedButton {
                actions: [goPreviousAction, todayAction, goNextAction]
            }
        }

        // qmllint disable unqualified
        QQC2.SwipeView {
            id: pages

            // Every page as wide as the month names need, whichever page is shown: the picker
            // keeps its size when the pages change.
            implicitWidth: monthView.currentItem?.implicitWidth ?? 0
            Layout.fillWidth: true
            Layout.fillHeight: true
            interactive: false
            padding: 0
            clip: true

            DatePathView {
                id: dayView

                // The period of the row whose neighbourhood carries grids: rows keep their
                // periods when rows are added before them, unlike their indexes.
                property real __gridKey: NaN

                objectName: "dayView"
                mainView: pages
                enabled: pages.currentIndex === 0
                onCurrentIndexChanged: root.__rowChanged(dayView, monthScaleModel, 0)
                Component.onCompleted: root.__viewCompleted()

                model: InfiniteCalendarViewModel {
                    id: monthScaleModel

                    scale: InfiniteCalendarViewModel.MonthScale
                    currentDate: root.selectedDate
                    minimumDate: root.minimumDate
                    maximumDate: root.maximumDate
                    datesToAdd: 10
                }

                delegate: Loader {
                    id: dayRow

                    required property int index
                    required property date firstDay
                    required property int selectedYear
                    required property int selectedMonth

                    // Guarded: the rows outlive the picker's context while it is torn down.
                    width: dayView ? dayView.width : 0
                    height: dayView ? dayView.height : 0
                    active: root.showDays && Math.abs(Calendar.monthNumber(firstDay) - dayView.__gridKey) <= 1
                    asynchronous: true

                    sourceComponent: GridLayout {
                        id: dayGrid

                        // Whether accessibility tools see the cells: on the page shown, in its row.
                        readonly property bool __shown: pages.currentIndex === 0 && dayRow.index === dayView.currentIndex

                        // Made apart from the picker: mirrored from the start, not once placed.
                        LayoutMirroring.enabled: root.mirrored
                        LayoutMirroring.childrenInherit: true

                        columns: 7
                        rowSpacing: 0
                        columnSpacing: 0

                        MonthModel {
                            id: monthModel

                            year: dayRow.selectedYear
                            month: dayRow.selectedMonth
                        }

                        T.ButtonGroup {
                            id: dayGroup
                        }

                        Repeater {
                            model: monthModel.weekDays

                            delegate: QQC2.Label {
                                required property string modelData

                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                leftPadding: Tavinoro.Units.mediumSpacing
                                rightPadding: Tavinoro.Units.mediumSpacing
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                                opacity: 0.7
                                text: modelData
                                Accessible.ignored: true
                            }
                        }

                        Repeater {
                            id: dayRepeater

                            model: monthModel

                            delegate: DatePickerDelegate {
                                required property bool isToday
                                required property bool sameMonth
                                required property int dayNumber
                                // The cell's day as a number, once: a step compares numbers only.
                                readonly property real __key: Calendar.dayKey(date)

                                minimumDate: root.minimumDate
                                maximumDate: root.maximumDate
                                repeater: dayRepeater
                                previousAction: goPreviousAction
                                nextAction: goNextAction

                                horizontalPadding: 0
                                text: dayNumber.toString()
                                background.visible: sameMonth
                                highlighted: isToday
                                checkable: true
                                checked: __key === root.__selectedKey
                                opacity: inScope && sameMonth ? 1 : 0.6
                                T.ButtonGroup.group: dayGroup

                                Accessible.name: date.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
                                Accessible.ignored: !dayGrid.__shown

                                onClicked: root.__pick(date, 0)
                            }
                        }
                    }
                }
            }

            DatePathView {
                id: monthView

                // The period of the row whose neighbourhood carries grids: rows keep their
                // periods when rows are added before them, unlike their indexes.
                property real __gridKey: NaN

                objectName: "monthView"
                mainView: pages
                onCurrentIndexChanged: root.__rowChanged(monthView, yearScaleModel, 1)
                Component.onCompleted: root.__viewCompleted()

                model: InfiniteCalendarViewModel {
                    id: yearScaleModel

                    scale: InfiniteCalendarViewModel.YearScale
                    currentDate: root.selectedDate
                }

                delegate: Loader {
                    id: yearRow

                    required property int index
                    required property date startDate

                    // Guarded: the rows outlive the picker's context while it is torn down.
                    width: monthView ? monthView.width : 0
                    height: monthView ? monthView.height : 0
                    active: Math.abs(startDate.getFullYear() - monthView.__gridKey) <= 1

                    sourceComponent: GridLayout {
                        id: monthGrid

                        readonly property int __year: yearRow.startDate.getFullYear()
                        readonly property bool __shown: pages.currentIndex === 1 && yearRow.index === monthView.currentIndex

                        // Made apart from the picker: mirrored from the start, not once placed.
                        LayoutMirroring.enabled: root.mirrored
                        LayoutMirroring.childrenInherit: true

                        columns: 3
                        rowSpacing: 0
                        columnSpacing: 0

                        T.ButtonGroup {
                            id: monthGroup
                        }

                        Repeater {
                            id: monthRepeater

                            model: 12

                            delegate: DatePickerDelegate {
                                date: Calendar.startOfDay(monthGrid.__year, index, 1)
                                minimumDate: root.__monthMinimum
                                maximumDate: root.__monthMaximum
                                repeater: monthRepeater
                                previousAction: goPreviousAction
                                nextAction: goNextAction

                                horizontalPadding: padding * 2
                                text: Qt.locale().standaloneMonthName(index)
                                highlighted: index === root.__today.getMonth() && monthGrid.__year === root.__today.getFullYear()
                                checkable: true
                                checked: index === root.month && monthGrid.__year === root.year
                                T.ButtonGroup.group: monthGroup

                                Accessible.name: date.toLocaleDateString(Qt.locale(), "MMMM yyyy")
                                Accessible.ignored: !monthGrid.__shown

                                onClicked: root.__pick(date, 1)
                            }
                        }
                    }
                }
            }

            DatePathView {
                id: yearView

                // The period of the row whose neighbourhood carries grids: rows keep their
                // periods when rows are added before them, unlike their indexes.
                property real __gridKey: NaN

                objectName: "yearView"
                mainView: pages
                onCurrentIndexChanged: root.__rowChanged(yearView, decadeScaleModel, 2)
                Component.onCompleted: root.__viewCompleted()

                model: InfiniteCalendarViewModel {
                    id: decadeScaleModel

                    scale: InfiniteCalendarViewModel.DecadeScale
                    currentDate: root.selectedDate
                }

                delegate: Loader {
                    id: decadeRow

                    required property int index
                    required property date startDate

                    // Guarded: the rows outlive the picker's context while it is torn down.
                    width: yearView ? yearView.width : 0
                    height: yearView ? yearView.height : 0
                    active: Math.abs(startDate.getFullYear() - yearView.__gridKey) <= 10

                    sourceComponent: GridLayout {
                        id: yearGrid

                        readonly property int __firstYear: decadeRow.startDate.getFullYear()
                        readonly property bool __shown: pages.currentIndex === 2 && decadeRow.index === yearView.currentIndex

                        // Made apart from the picker: mirrored from the start, not once placed.
                        LayoutMirroring.enabled: root.mirrored
                        LayoutMirroring.childrenInherit: true

                        columns: 3
                        rowSpacing: 0
                        columnSpacing: 0

                        T.ButtonGroup {
                            id: yearGroup
                        }

                        Repeater {
                            id: yearRepeater

                            model: 12

                            delegate: DatePickerDelegate {
                                readonly property int __year: yearGrid.__firstYear + index

                                date: Calendar.startOfDay(__year, 0, 1)
                                minimumDate: root.__yearMinimum
                                maximumDate: root.__yearMaximum
                                repeater: yearRepeater
                                previousAction: goPreviousAction
                                nextAction: goNextAction

                                horizontalPadding: padding * 2
                                text: __year.toString()
                                opacity: Math.trunc(__year / 10) === Math.trunc(root.year / 10) ? 1 : 0.7
                                highlighted: __year === root.__today.getFullYear()
                                checkable: true
                                checked: __year === root.year
                                T.ButtonGroup.group: yearGroup

                                Accessible.ignored: !yearGrid.__shown

                                onClicked: root.__pick(date, 2)
                            }
                        }
                    }
                }
            }
        }
        // qmllint enable unqualified
    }

    property bool __completed: false
    // The path views put themselves on their middle row when they complete, which may come
    // after the picker's own completion; the first move waits for all of them.
    property int __completedViews: 0
    readonly property bool __ready: __completed && __completedViews === 3
    // The pages have been moved to a date once.
    property bool __placed: false
    // Set while the pages move to a date: the selection that follows them moves nothing.
    property bool __guard: false
    // Rows beyond an end, in steps of datesToAdd, that a move grows the model by; a date further
    // away rebuilds the model around it.
    readonly property int __growthSteps: 10
    readonly property real __selectedKey: Calendar.dayKey(selectedDate)
    // Today as the picker was made; cells mark it.
    readonly property date __today: new Date()

    // The cells of a year reach the whole months of the limits, those of a decade whole years.
    readonly property date __monthMinimum: Calendar.monthsFrom(minimumDate)
    readonly property date __monthMaximum: Calendar.monthsUntil(maximumDate)
    readonly property date __yearMinimum: Calendar.yearsFrom(minimumDate)
    readonly property date __yearMaximum: Calendar.yearsUntil(maximumDate)

    function __viewCompleted() {
        ++__completedViews
        if (__ready)
            setToDate(selectedDate)
    }

    function __select(date: date) {
        if (!Calendar.sameMoment(date, selectedDate))
            selectedDate = date
    }

    function __stepBack(months: int) {
        __select(Calendar.limited(Calendar.shifted(selectedDate, -months), minimumDate, maximumDate))
    }

    function __stepForward(months: int) {
        __select(Calendar.limited(Calendar.shifted(selectedDate, months), minimumDate, maximumDate))
    }

    function __pick(date: date, page: int) {
        selectedDate = Calendar.copy(date)
        datePicked(date)
        if (page === 1 && showDays)
            pages.currentIndex = 0
        else if (page === 2)
            pages.currentIndex = 1
    }

    // The functions from here on take their models untyped: qmllint of Qt 6.4.2 crashes now and
    // then on calls through parameters of the models' type.
    function __rowDate(model, row: int, role: int): date {
        return model.data(model.index(row, 0), role)
    }

    // A row change of the page shown moves the selection into the row's period, and rows are
    // added before the view reaches an end. Until the pages are first placed, and while they move
    // to a date, they pass through other rows on the way, and the move grows the models itself.
    function __rowChanged(view: DatePathView, model, page: int) {
        if (__guard || !__placed || view.count === 0 || view.currentIndex < 0)
            return
        if (pages.currentIndex === page)
            __followRow(view, model, page)
        __grow(view, model)
        __loadAround(view, model, page)
    }

    function __loadAround(view: DatePathView, model, page: int) {
        if (view.currentIndex < 0 || view.currentIndex >= model.rowCount())
            return
        view.__gridKey = page === 0
                ? Calendar.monthNumber(__rowDate(model, view.currentIndex, InfiniteCalendarViewModel.FirstDayOfMonthRole))
                : Calendar.fullYear(__rowDate(model, view.currentIndex, InfiniteCalendarViewModel.StartDateRole))
    }

    function __grow(view: DatePathView, model) {
        if (view.currentIndex >= view.count - 2) {
            model.addDates(true)
        } else if (view.currentIndex <= 1) {
            const before = model.rowCount()
            model.addDates(false)
            view.startIndex += model.rowCount() - before
        }
    }

    // The selection moves into the period of the page's current row, unless it lies there.
    function __followRow(view: DatePathView, model, page: int) {
        if (view.currentIndex < 0 || view.currentIndex >= model.rowCount())
            return
        const role = page === 0 ? InfiniteCalendarViewModel.FirstDayOfMonthRole : InfiniteCalendarViewModel.StartDateRole
        const moved = Calendar.intoRow(selectedDate, page, __rowDate(model, view.currentIndex, role))
        if (moved !== null)
            __select(Calendar.limited(moved, minimumDate, maximumDate))
    }

    // Rows from row 0 to the date's row.
    function __offset(model, page: int, date: date): int {
        const role = page === 0 ? InfiniteCalendarViewModel.FirstDayOfMonthRole : InfiniteCalendarViewModel.StartDateRole
        return Calendar.rowOffset(page, date, __rowDate(model, 0, role))
    }

    // Puts the view on the date's row, growing the model so that the row is not an outer one; a
    // row much further away than the model reaches is reached by rebuilding the model around
    // the date.
    function __moveView(view: DatePathView, model, date: date, page: int) {
        if (model.rowCount() === 0)
            return
        const reach = model.datesToAdd * __growthSteps
        let offset = __offset(model, page, date)
        // The first move and a move across a rebuilt model put the row in place without scrolling.
        let immediate = !__placed
        if (offset < 1 - reach || offset > model.rowCount() - 2 + reach) {
            immediate = true
            // The view keeps its place through a reset, which may lie past the new rows.
            view.currentIndex = 0
            view.positionViewAtIndex(0, PathView.Center)
            model.currentDate = date
            model.scale = model.scale
            model.currentDate = Qt.binding(() => root.selectedDate)
            view.startIndex = Math.floor(model.rowCount() / 2)
            offset = __offset(model, page, date)
        }
        while (offset < 1) {
            const before = model.rowCount()
            model.addDates(false)
            if (model.rowCount() === before)
                break
            view.startIndex += model.rowCount() - before
            offset = __offset(model, page, date)
        }
        while (offset > model.rowCount() - 2) {
            const before = model.rowCount()
            model.addDates(true)
            if (model.rowCount() === before)
                break
        }
        view.currentIndex = Math.max(0, Math.min(offset, model.rowCount() - 1))
        if (immediate)
            view.positionViewAtIndex(view.currentIndex, PathView.Center)
        __grow(view, model)
    }

    function __partValue(part: int): int {
        return part === 0 ? day : part === 1 ? month + 1 : year
    }

    function __partMinimum(part: int): int {
        return Calendar.partLimit(selectedDate, minimumDate, part, part === 2 ? -9999 : 1)
    }

    function __partMaximum(part: int): int {
        return Calendar.partLimit(selectedDate, maximumDate, part, part === 2 ? 9999 : part === 0 ? 31 : 12)
    }

    // A value the accessibility interface wrote for the day, the month (1 to 12) or the year.
    function __setPart(part: int, value: int) {
        __select(Calendar.limited(Calendar.withPart(selectedDate, part, value), minimumDate, maximumDate))
    }
}
