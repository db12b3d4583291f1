#include "monthmodel.h"

#include <QCalendar>
#include <QLocale>

#include <limits>
#include <optional>

namespace
{
constexpr int kCellCount = 42;
constexpr int kDaysInWeek = 7;
}

class MonthModelPrivate
{
public:
    struct Cell {
        int dayNumber = 0;
        bool sameMonth = false;
        QDate date;
    };

    // The year `step` (±1) years away, skipping a year zero the calendar does not have; none
    // past the range of int.
    std::optional<int> neighbourYear(int year, int step) const;
    Cell cell(int row) const;

    QCalendar calendar;
    QLocale locale;
    int year = 0;
    int month = 0;
    QDate selected;
};

std::optional<int> MonthModelPrivate::neighbourYear(int year, int step) const
{
    qint64 result = qint64(year) + step;
    if (result == 0 && !calendar.hasYearZero())
        result += step;
    if (result < std::numeric_limits<int>::min() || result > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(result);
}

MonthModelPrivate::Cell MonthModelPrivate::cell(int row) const
{
    const int firstDayOfWeek = locale.firstDayOfWeek();
    const QDate first = calendar.dateFromParts(year, month, 1);
    int leading = calendar.dayOfWeek(first) - firstDayOfWeek;
    // A month that starts on the first day of the week still opens with a whole week before it.
    if (leading < 2)
        leading += kDaysInWeek;
    const int length = calendar.daysInMonth(month, year);

    Cell cell;
    cell.sameMonth = row >= leading && row < leading + length;
    // A month outside the calendar has no neighbours either.
    const bool known = first.isValid();
    if (row < leading) {
        const std::optional<int> previousYear = month == 1 ? neighbourYear(year, -1) : std::optional<int>(year);
        const int previousMonth = previousYear && month == 1 ? calendar.monthsInYear(*previousYear) : month - 1;
        const int previousLength = previousYear ? calendar.daysInMonth(previousMonth, *previousYear) : 0;
        cell.dayNumber = row - leading + previousLength + 1;
        if (known && previousYear)
            cell.date = calendar.dateFromParts(*previousYear, previousMonth, cell.dayNumber);
    } else if (cell.sameMonth) {
        cell.dayNumber = row - leading + 1;
        cell.date = calendar.dateFromParts(year, month, cell.dayNumber);
    } else {
        const bool lastMonth = month == calendar.monthsInYear(year);
        const std::optional<int> nextYear = lastMonth ? neighbourYear(year, 1) : std::optional<int>(year);
        cell.dayNumber = row - leading - length + 1;
        if (known && nextYear)
            cell.date = calendar.dateFromParts(*nextYear, lastMonth ? 1 : month + 1, cell.dayNumber);
    }
    return cell;
}

MonthModel::MonthModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<MonthModelPrivate>())
{
    goToday();
    d->selected = QDate::currentDate();
}

MonthModel::~MonthModel() = default;

int MonthModel::year() const
{
    return d->year;
}

void MonthModel::setYear(int year)
{
    if (d->year == year)
        return;
    d->year = year;
    Q_EMIT yearChanged();
    Q_EMIT dataChanged(index(0), index(kCellCount - 1), {});

    if (!d->selected.isValid())
        return;
    const QCalendar::YearMonthDay parts = d->calendar.partsFromDate(d->selected);
    const int day = qMin(parts.day, d->calendar.daysInMonth(parts.month, year));
    setSelected(d->calendar.dateFromParts(year, parts.month, day));
}

int MonthModel::month() const
{
    return d->month;
}

void MonthModel::setMonth(int month)
{
    if (d->month == month)
        return;
    d->month = month;
    Q_EMIT monthChanged();
    Q_EMIT dataChanged(index(0), index(kCellCount - 1), {});

    if (!d->selected.isValid())
        return;
    const QCalendar::YearMonthDay parts = d->calendar.partsFromDate(d->selected);
    const int day = qMin(parts.day, d->calendar.daysInMonth(month, parts.year));
    setSelected(d->calendar.dateFromParts(parts.year, month, day));
}

QStringList MonthModel::weekDays() const
{
    const int firstDayOfWeek = d->locale.firstDayOfWeek();
    const QLocale locale;
    QStringList names;
    names.reserve(kDaysInWeek);
    for (int i = 0; i < kDaysInWeek; ++i)
        names.append(locale.standaloneDayName((firstDayOfWeek - 1 + i) % kDaysInWeek + 1, QLocale::NarrowFormat));
    return names;
}

QDate MonthModel::selected() const
{
    return d->selected;
}

void MonthModel::setSelected(const QDate &selected)
{
    if (d->selected == selected)
        return;
    d->selected = selected;
    Q_EMIT selectedChanged();
    Q_EMIT dataChanged(index(0), index(kCellCount - 1), {IsSelectedRole});
}

void MonthModel::next()
{
    if (d->month != d->calendar.monthsInYear(d->year)) {
        setMonth(d->month + 1);
        return;
    }
    const std::optional<int> nextYear = d->neighbourYear(d->year, 1);
    if (!nextYear)
        return;
    setMonth(1);
    setYear(*nextYear);
}

void MonthModel::previous()
{
    if (d->month != 1) {
        setMonth(d->month - 1);
        return;
    }
    const std::optional<int> previousYear = d->neighbourYear(d->year, -1);
    if (!previousYear)
        return;
    setYear(*previousYear);
    setMonth(d->calendar.monthsInYear(*previousYear));
}

void MonthModel::goToday()
{
    const QCalendar::YearMonthDay today = d->calendar.partsFromDate(QDate::currentDate());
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
        return d->cell(index.row()).dayNumber;
    case SameMonthRole:
        return d->cell(index.row()).sameMonth;
    case DateRole:
        // The start of the day, not midnight, which some time zones skip.
        return d->cell(index.row()).date.startOfDay();
    case IsSelectedRole: {
        const QDate date = d->cell(index.row()).date;
        return date.isValid() && date == d->selected;
    }
    case IsTodayRole:
        return d->cell(index.row()).date == QDate::currentDate();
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
