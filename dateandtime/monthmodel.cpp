/*
 * Lays out one month as 42 day cells and keeps a selected date beside it. The page is held as a
 * year and a month; cell() works out a cell from them at each read, and data() takes the role's
 * part of it. setYear() and setMonth() announce the new page first and then carry a valid
 * selection into it through setSelected(), which sends its own signals. next(), previous() and
 * goToday() go through these two setters, so crossing a year boundary emits two changes in turn.
 */
#include "monthmodel.h"

#include "calendarweek.h"

#include <limits>

namespace
{
// Six weeks of seven days: a 31-day month starting in the last column needs 6 + 31 = 37 cells,
// more than five weeks hold.
constexpr int kCellCount = 42;
}

std::optional<int> MonthModel::neighbourYear(int year, int step) const
{
    // Added in 64 bits, so that a step from the largest or smallest int cannot overflow before the
    // range check below.
    qint64 result = qint64(year) + step;
    // Without a year zero, 1 - 1 = 0 moves on to -1, and -1 + 1 = 0 moves on to 1.
    if (result == 0 && !m_calendar.hasYearZero())
        result += step;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(result);
}

MonthModel::Cell MonthModel::cell(int row) const
{
    const QDate first = m_calendar.dateFromParts(m_year, m_month, 1);
    const int leading = CalendarWeek::leadingDays(m_calendar.dayOfWeek(first), m_locale.firstDayOfWeek());
    const int length = m_calendar.daysInMonth(m_month, m_year);

    Cell cell;
    // With leading 2 and length 30, rows 0 and 1 belong to the month before, 2 to 31 to this one
    // and 32 to 41 to the month after.
    cell.sameMonth = row >= leading && row < leading + length;
    // A month outside the calendar has no neighbours either.
    const bool known = first.isValid();
    if (row < leading) {
        // Only month 1 reaches into another year, and that year is asked for its own month count.
        // When there is none, the cell's date stays null.
        const std::optional<int> previousYear = m_month == 1 ? neighbourYear(m_year, -1) : std::optional<int>(m_year);
        const int previousMonth = previousYear && m_month == 1 ? m_calendar.monthsInYear(*previousYear) : m_month - 1;
        const int previousLength = previousYear ? m_calendar.daysInMonth(previousMonth, *previousYear) : 0;
        // Counts up to the end of the previous month: with leading 2 and 31 days there, row 0
        // gives 0 - 2 + 31 + 1 = 30 and row 1 gives 31.
        cell.dayNumber = row - leading + previousLength + 1;
        if (known && previousYear)
            cell.date = m_calendar.dateFromParts(*previousYear, previousMonth, cell.dayNumber);
    } else if (cell.sameMonth) {
        cell.dayNumber = row - leading + 1;
        cell.date = m_calendar.dateFromParts(m_year, m_month, cell.dayNumber);
    } else {
        const bool lastMonth = m_month == m_calendar.monthsInYear(m_year);
        const std::optional<int> nextYear = lastMonth ? neighbourYear(m_year, 1) : std::optional<int>(m_year);
        // Starts again at 1: with leading 2 and length 30, row 32 gives 1 and row 41 gives 10.
        cell.dayNumber = row - leading - length + 1;
        if (known && nextYear)
            cell.date = m_calendar.dateFromParts(*nextYear, lastMonth ? 1 : m_month + 1, cell.dayNumber);
    }
    return cell;
}

MonthModel::MonthModel(QObject *parent)
    : QAbstractListModel(parent)
{
    // Runs while m_selected is still null, so the setters return before they try to move a
    // selection.
    goToday();
    m_selected = QDate::currentDate();
}

int MonthModel::year() const
{
    return m_year;
}

void MonthModel::setYear(int year)
{
    if (m_year == year)
        return;
    m_year = year;
    Q_EMIT yearChanged();
    // The empty role list means that every role may have changed; the row count does not, so no
    // reset is needed.
    Q_EMIT dataChanged(index(0), index(kCellCount - 1), {});

    if (!m_selected.isValid())
        return;
    const QCalendar::YearMonthDay parts = m_calendar.partsFromDate(m_selected);
    // 29 February 2024 moved to 2023 becomes 28 February, as dateFromParts() would give a null
    // date for the 29th.
    const int day = qMin(parts.day, m_calendar.daysInMonth(parts.month, year));
    setSelected(m_calendar.dateFromParts(year, parts.month, day));
}

int MonthModel::month() const
{
    return m_month;
}

void MonthModel::setMonth(int month)
{
    if (m_month == month)
        return;
    m_month = month;
    Q_EMIT monthChanged();
    Q_EMIT dataChanged(index(0), index(kCellCount - 1), {});

    if (!m_selected.isValid())
        return;
    // The year comes from the selection, not from m_year, since the two can differ. 31 March moved
    // to April becomes 30 April.
    const QCalendar::YearMonthDay parts = m_calendar.partsFromDate(m_selected);
    const int day = qMin(parts.day, m_calendar.daysInMonth(month, parts.year));
    setSelected(m_calendar.dateFromParts(parts.year, month, day));
}

QStringList MonthModel::weekDays() const
{
    return CalendarWeek::narrowDayNames(m_locale.firstDayOfWeek());
}

QDate MonthModel::selected() const
{
    return m_selected;
}

void MonthModel::setSelected(const QDate &selected)
{
    if (m_selected == selected)
        return;
    m_selected = selected;
    Q_EMIT selectedChanged();
    // Covers all cells, because both the old and the new day have to be redrawn.
    Q_EMIT dataChanged(index(0), index(kCellCount - 1), {IsSelectedRole});
}

void MonthModel::next()
{
    if (m_month != m_calendar.monthsInYear(m_year)) {
        setMonth(m_month + 1);
        return;
    }
    // Looked up before any setter runs, so that at the end of the int range the page stays where
    // it is.
    const std::optional<int> nextYear = neighbourYear(m_year, 1);
    if (!nextYear)
        return;
    // Handlers of monthChanged still see the old year here; the year follows in the next call.
    setMonth(1);
    setYear(*nextYear);
}

void MonthModel::previous()
{
    if (m_month != 1) {
        setMonth(m_month - 1);
        return;
    }
    const std::optional<int> previousYear = neighbourYear(m_year, -1);
    if (!previousYear)
        return;
    setYear(*previousYear);
    setMonth(m_calendar.monthsInYear(*previousYear));
}

void MonthModel::goToday()
{
    const QCalendar::YearMonthDay today = m_calendar.partsFromDate(QDate::currentDate());
    setMonth(today.month);
    setYear(today.year);
}

int MonthModel::rowCount(const QModelIndex &parent) const
{
    // A list: no index has rows below it.
    return parent.isValid() ? 0 : kCellCount;
}

QVariant MonthModel::data(const QModelIndex &index, int role) const
{
    // No index at all is a plain miss; an index of another model or row is a caller's fault.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};

    switch (role) {
    case Qt::DisplayRole:
    case DayNumberRole:
        return cell(index.row()).dayNumber;
    case SameMonthRole:
        return cell(index.row()).sameMonth;
    case DateRole:
        // The start of the day, not midnight, which some time zones skip.
        return cell(index.row()).date.startOfDay();
    case IsSelectedRole: {
        const QDate date = cell(index.row()).date;
        // The validity check keeps a cell without a date from matching a null selection.
        return date.isValid() && date == m_selected;
    }
    case IsTodayRole:
        return cell(index.row()).date == QDate::currentDate();
    default:
        return {};
    }
}

QHash<int, QByteArray> MonthModel::roleNames() const
{
    return {
        {Qt::DisplayRole, QByteArrayLiteral("display")},
        {DayNumberRole, QByteArrayLiteral("dayNumber")},
        {SameMonthRole, QByteArrayLiteral("sameMonth")},
        {DateRole, QByteArrayLiteral("date")},
        {IsSelectedRole, QByteArrayLiteral("isSelected")},
        {IsTodayRole, QByteArrayLiteral("isToday")},
    };
}
