#include "infinitecalendarviewmodel.h"

#include <QLocale>
#include <QMetaEnum>

#include <limits>

namespace
{
constexpr int kDaysInWeek = 7;
constexpr int kYearsInDecade = 10;

// Years `count` away, or an invalid date when the count does not fit the calendar's arithmetic.
QDate addYears(const QDate &date, qint64 count)
{
    if (count < std::numeric_limits<int>::min() || count > std::numeric_limits<int>::max())
        return {};
    return date.addYears(int(count));
}
}

class InfiniteCalendarViewModelPrivate
{
public:
    explicit InfiniteCalendarViewModelPrivate(InfiniteCalendarViewModel *q)
        : q(q)
    {
    }

    // Rows are dates, not date-times: the start of a day is computed when a row is read, since
    // midnight does not exist on every day in every time zone.
    void setupModel();
    void addRows(bool atEnd, const QDate &startFrom);
    QDate step(const QDate &date, int direction) const;
    // The locale's first day of the week on or before the date.
    QDate weekStart(const QDate &date) const;
    // The last first day of the week strictly before the date.
    QDate monthRowStart(const QDate &firstOfMonth) const;
    void warnUnknownRole(const char *prefix, int role) const;

    InfiniteCalendarViewModel *const q;
    int datesToAdd = 10;
    int scale = InfiniteCalendarViewModel::MonthScale;
    QDateTime currentDate;
    QDateTime minimumDate;
    QDateTime maximumDate;
    QList<QDate> startDates;
    // Month scale only, parallel to startDates.
    QList<QDate> firstDayOfMonthDates;
    QLocale locale;
    bool completed = false;
    // Views see a reset as one change; inserts inside it are not announced.
    bool resetting = false;
};

QDate InfiniteCalendarViewModelPrivate::weekStart(const QDate &date) const
{
    const int firstDayOfWeek = locale.firstDayOfWeek();
    return date.addDays(-((date.dayOfWeek() - firstDayOfWeek + kDaysInWeek) % kDaysInWeek));
}

QDate InfiniteCalendarViewModelPrivate::monthRowStart(const QDate &firstOfMonth) const
{
    QDate start = firstOfMonth.addDays(int(locale.firstDayOfWeek()) - firstOfMonth.dayOfWeek());
    if (start >= firstOfMonth)
        start = start.addDays(-kDaysInWeek);
    return start;
}

QDate InfiniteCalendarViewModelPrivate::step(const QDate &date, int direction) const
{
    switch (scale) {
    case InfiniteCalendarViewModel::WeekScale:
        return date.addDays(direction * kDaysInWeek);
    case InfiniteCalendarViewModel::MonthScale:
        return date.addMonths(direction);
    case InfiniteCalendarViewModel::YearScale:
        return date.addYears(direction);
    case InfiniteCalendarViewModel::DecadeScale:
        return date.addYears(direction * kYearsInDecade);
    default:
        return {};
    }
}

void InfiniteCalendarViewModelPrivate::setupModel()
{
    if (!completed || !currentDate.isValid())
        return;

    const QDate current = currentDate.date();
    const int count = datesToAdd;
    QDate start;
    switch (scale) {
    case InfiniteCalendarViewModel::WeekScale:
        // Whole weeks back, as the other scales go back whole periods: half of an odd count of
        // weeks would land mid-week and move the current week off its middle row.
        start = weekStart(current).addDays(qint64(-kDaysInWeek) * (count / 2));
        break;
    case InfiniteCalendarViewModel::MonthScale:
        start = QDate(current.year(), current.month(), 1).addMonths(-(count / 2));
        break;
    case InfiniteCalendarViewModel::YearScale:
        start = addYears(QDate(current.year(), current.month(), 1), -(count / 2));
        break;
    case InfiniteCalendarViewModel::DecadeScale: {
        // A decade row starts in the last year of the decade before (2019 for the 2020s), and
        // whole decades back, so that the current decade's row is row count / 2.
        const int lastYearBefore = current.year() / kYearsInDecade * kYearsInDecade - 1;
        start = addYears(QDate(lastYearBefore, current.month(), 1), qint64(-kYearsInDecade) * (count / 2));
        break;
    }
    default:
        return;
    }
    if (start.isValid())
        addRows(true, start);
}

void InfiniteCalendarViewModelPrivate::addRows(bool atEnd, const QDate &startFrom)
{
    if (scale < InfiniteCalendarViewModel::WeekScale || scale > InfiniteCalendarViewModel::DecadeScale)
        return;
    const bool monthScale = scale == InfiniteCalendarViewModel::MonthScale;
    const int count = datesToAdd;
    const QList<QDate> &outermost = monthScale ? firstDayOfMonthDates : startDates;
    if (count <= 0 || (outermost.isEmpty() && !startFrom.isValid()))
        return;

    const int direction = atEnd ? 1 : -1;
    // In the order they are made: away from the existing rows.
    QList<QDate> anchors;
    QList<QDate> monthStarts;
    QDate previous = outermost.isEmpty() ? QDate() : (atEnd ? outermost.last() : outermost.first());
    for (int i = 0; i < count; ++i) {
        QDate date;
        if (i == 0 && startFrom.isValid()) {
            date = scale == InfiniteCalendarViewModel::WeekScale ? weekStart(startFrom) : startFrom;
        } else {
            date = step(previous, direction);
            // The calendar's range ends somewhere; stop there instead of wrapping around.
            if (!date.isValid() || (atEnd ? date <= previous : date >= previous))
                break;
        }
        if (monthScale) {
            const QDate start = monthRowStart(date);
            if (atEnd && maximumDate.isValid() && start.startOfDay() > maximumDate)
                break;
            monthStarts.append(start);
        }
        anchors.append(date);
        previous = date;
    }
    if (anchors.isEmpty())
        return;

    const int first = atEnd ? int(startDates.size()) : 0;
    if (!resetting)
        q->beginInsertRows(QModelIndex(), first, first + int(anchors.size()) - 1);
    if (atEnd) {
        startDates.append(monthScale ? monthStarts : anchors);
        if (monthScale)
            firstDayOfMonthDates.append(anchors);
    } else {
        // One at a time: the list keeps room at its front, so each costs the same however
        // long it is.
        for (qsizetype i = 0; i < anchors.size(); ++i) {
            startDates.prepend(monthScale ? monthStarts.at(i) : anchors.at(i));
            if (monthScale)
                firstDayOfMonthDates.prepend(anchors.at(i));
        }
    }
    if (!resetting)
        q->endInsertRows();
}

void InfiniteCalendarViewModelPrivate::warnUnknownRole(const char *prefix, int role) const
{
    QByteArray message(prefix);
    if (const char *key = QMetaEnum::fromType<InfiniteCalendarViewModel::Roles>().valueToKey(role))
        message += ' ' + QByteArray(key);
    qWarning("%s", message.constData());
}

InfiniteCalendarViewModel::InfiniteCalendarViewModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<InfiniteCalendarViewModelPrivate>(this))
{
}

InfiniteCalendarViewModel::~InfiniteCalendarViewModel() = default;

int InfiniteCalendarViewModel::datesToAdd() const
{
    return d->datesToAdd;
}

void InfiniteCalendarViewModel::setDatesToAdd(int count)
{
    d->datesToAdd = count;
    Q_EMIT datesToAddChanged();
}

int InfiniteCalendarViewModel::scale() const
{
    return d->scale;
}

void InfiniteCalendarViewModel::setScale(int scale)
{
    beginResetModel();
    d->startDates.clear();
    d->firstDayOfMonthDates.clear();
    d->scale = scale;
    d->resetting = true;
    d->setupModel();
    d->resetting = false;
    Q_EMIT scaleChanged();
    endResetModel();
}

QDateTime InfiniteCalendarViewModel::currentDate() const
{
    return d->currentDate;
}

void InfiniteCalendarViewModel::setCurrentDate(const QDateTime &date)
{
    if (d->currentDate == date)
        return;
    // The rows stay; the date takes effect when they are next set up.
    d->currentDate = date;
    Q_EMIT currentDateChanged();
}

QDateTime InfiniteCalendarViewModel::minimumDate() const
{
    return d->minimumDate;
}

void InfiniteCalendarViewModel::setMinimumDate(const QDateTime &date)
{
    if (d->minimumDate == date)
        return;
    d->minimumDate = date;
    Q_EMIT minimumDateChanged();
}

QDateTime InfiniteCalendarViewModel::maximumDate() const
{
    return d->maximumDate;
}

void InfiniteCalendarViewModel::setMaximumDate(const QDateTime &date)
{
    if (d->maximumDate == date)
        return;
    d->maximumDate = date;
    Q_EMIT maximumDateChanged();
}

void InfiniteCalendarViewModel::addDates(bool atEnd, const QDateTime &startFrom)
{
    d->addRows(atEnd, startFrom.date());
}

void InfiniteCalendarViewModel::classBegin()
{
}

void InfiniteCalendarViewModel::componentComplete()
{
    d->completed = true;
    d->setupModel();
}

int InfiniteCalendarViewModel::rowCount(const QModelIndex &parent) const
{
    // A list: no index has rows below it.
    return parent.isValid() ? 0 : int(d->startDates.size());
}

QVariant InfiniteCalendarViewModel::data(const QModelIndex &index, int role) const
{
    // No index at all is a plain miss; an index of another model or row is a caller's fault.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();

    if (d->scale == MonthScale && role != StartDateRole) {
        const QDate firstDay = d->firstDayOfMonthDates.at(row);
        switch (role) {
        case FirstDayOfMonthRole:
            return firstDay.startOfDay();
        case SelectedMonthRole:
            return firstDay.month();
        case SelectedYearRole:
            return firstDay.year();
        default:
            d->warnUnknownRole("Unknown role for firstDay:", role);
            return {};
        }
    }

    const QDate start = d->startDates.at(row);
    switch (role) {
    case StartDateRole:
        return start.startOfDay();
    case FirstDayOfMonthRole:
        return QDate(start.year(), start.month(), 1).startOfDay();
    case SelectedMonthRole:
        return start.month();
    case SelectedYearRole:
        return start.year();
    default:
        d->warnUnknownRole("Unknown role for startdate:", role);
        return {};
    }
}

QHash<int, QByteArray> InfiniteCalendarViewModel::roleNames() const
{
    return {
        {StartDateRole, QByteArrayLiteral("startDate")},
        {FirstDayOfMonthRole, QByteArrayLiteral("firstDay")},
        {SelectedMonthRole, QByteArrayLiteral("selectedMonth")},
        {SelectedYearRole, QByteArrayLiteral("selectedYear")},
    };
}
