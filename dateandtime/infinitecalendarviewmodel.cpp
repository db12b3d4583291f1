#include "infinitecalendarviewmodel.h"

#include "calendarweek.h"
#include "dateandtimelogging.h"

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

// Qt's generated type registration leaves enumerations out; the module's enumerations are known
// as meta-types once its library is loaded.
void registerEnumerationTypes()
{
    qRegisterMetaType<InfiniteCalendarViewModel::Scale>();
    qRegisterMetaType<InfiniteCalendarViewModel::Roles>();
}
Q_CONSTRUCTOR_FUNCTION(registerEnumerationTypes)
}

QDate InfiniteCalendarViewModel::step(const QDate &date, int direction) const
{
    switch (m_scale) {
    case WeekScale:
        return date.addDays(direction * kDaysInWeek);
    case MonthScale:
        return date.addMonths(direction);
    case YearScale:
        return date.addYears(direction);
    case DecadeScale:
        return date.addYears(direction * kYearsInDecade);
    default:
        return {};
    }
}

void InfiniteCalendarViewModel::setupModel()
{
    if (!m_completed || !m_currentDate.isValid())
        return;

    const QDate current = m_currentDate.date();
    const int count = m_datesToAdd;
    const int firstDayOfWeek = m_locale.firstDayOfWeek();
    QDate start;
    switch (m_scale) {
    case WeekScale:
        // Whole weeks back, as the other scales go back whole periods: half of an odd count of
        // weeks would land mid-week and move the current week off its middle row.
        start = CalendarWeek::weekStart(current, firstDayOfWeek).addDays(qint64(-kDaysInWeek) * (count / 2));
        break;
    case MonthScale:
        start = QDate(current.year(), current.month(), 1).addMonths(-(count / 2));
        break;
    case YearScale:
        start = addYears(QDate(current.year(), current.month(), 1), -(count / 2));
        break;
    case DecadeScale: {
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

void InfiniteCalendarViewModel::addRows(bool atEnd, const QDate &startFrom)
{
    if (m_scale < WeekScale || m_scale > DecadeScale)
        return;
    const bool monthScale = m_scale == MonthScale;
    const int count = m_datesToAdd;
    const QList<QDate> &outermost = monthScale ? m_firstDayOfMonthDates : m_startDates;
    if (count <= 0 || (outermost.isEmpty() && !startFrom.isValid()))
        return;

    const int direction = atEnd ? 1 : -1;
    const int firstDayOfWeek = m_locale.firstDayOfWeek();
    // In the order they are made: away from the existing rows.
    QList<QDate> anchors;
    QList<QDate> monthStarts;
    QDate previous = outermost.isEmpty() ? QDate() : (atEnd ? outermost.last() : outermost.first());
    for (int i = 0; i < count; ++i) {
        QDate date;
        if (i == 0 && startFrom.isValid()) {
            date = m_scale == WeekScale ? CalendarWeek::weekStart(startFrom, firstDayOfWeek) : startFrom;
        } else {
            date = step(previous, direction);
            // The calendar's range ends somewhere; stop there instead of wrapping around.
            if (!date.isValid() || (atEnd ? date <= previous : date >= previous))
                break;
        }
        if (monthScale) {
            const QDate start = CalendarWeek::weekStartBefore(date, firstDayOfWeek);
            if (atEnd && m_maximumDate.isValid() && start.startOfDay() > m_maximumDate)
                break;
            monthStarts.append(start);
        }
        anchors.append(date);
        previous = date;
    }
    if (anchors.isEmpty())
        return;

    const int first = atEnd ? int(m_startDates.size()) : 0;
    if (!m_resetting)
        beginInsertRows(QModelIndex(), first, first + int(anchors.size()) - 1);
    if (atEnd) {
        m_startDates.append(monthScale ? monthStarts : anchors);
        if (monthScale)
            m_firstDayOfMonthDates.append(anchors);
    } else {
        // One at a time: the list keeps room at its front, so each costs the same however
        // long it is.
        for (qsizetype i = 0; i < anchors.size(); ++i) {
            m_startDates.prepend(monthScale ? monthStarts.at(i) : anchors.at(i));
            if (monthScale)
                m_firstDayOfMonthDates.prepend(anchors.at(i));
        }
    }
    if (!m_resetting)
        endInsertRows();
}

void InfiniteCalendarViewModel::warnUnknownRole(const char *prefix, int role) const
{
    QByteArray message(prefix);
    if (const char *key = QMetaEnum::fromType<Roles>().valueToKey(role))
        message += ' ' + QByteArray(key);
    qCWarning(lcDateAndTime, "%s", message.constData());
}

InfiniteCalendarViewModel::InfiniteCalendarViewModel(QObject *parent)
    : QAbstractListModel(parent)
{
}

int InfiniteCalendarViewModel::datesToAdd() const
{
    return m_datesToAdd;
}

void InfiniteCalendarViewModel::setDatesToAdd(int count)
{
    m_datesToAdd = count;
    Q_EMIT datesToAddChanged();
}

int InfiniteCalendarViewModel::scale() const
{
    return m_scale;
}

void InfiniteCalendarViewModel::setScale(int scale)
{
    beginResetModel();
    m_startDates.clear();
    m_firstDayOfMonthDates.clear();
    m_scale = scale;
    m_resetting = true;
    setupModel();
    m_resetting = false;
    Q_EMIT scaleChanged();
    endResetModel();
}

QDateTime InfiniteCalendarViewModel::currentDate() const
{
    return m_currentDate;
}

void InfiniteCalendarViewModel::setCurrentDate(const QDateTime &date)
{
    if (m_currentDate == date)
        return;
    // The rows stay; the date takes effect when they are next set up.
    m_currentDate = date;
    Q_EMIT currentDateChanged();
}

QDateTime InfiniteCalendarViewModel::minimumDate() const
{
    return m_minimumDate;
}

void InfiniteCalendarViewModel::setMinimumDate(const QDateTime &date)
{
    if (m_minimumDate == date)
        return;
    m_minimumDate = date;
    Q_EMIT minimumDateChanged();
}

QDateTime InfiniteCalendarViewModel::maximumDate() const
{
    return m_maximumDate;
}

void InfiniteCalendarViewModel::setMaximumDate(const QDateTime &date)
{
    if (m_maximumDate == date)
        return;
    m_maximumDate = date;
    Q_EMIT maximumDateChanged();
}

void InfiniteCalendarViewModel::addDates(bool atEnd, const QDateTime &startFrom)
{
    addRows(atEnd, startFrom.date());
}

void InfiniteCalendarViewModel::classBegin()
{
}

void InfiniteCalendarViewModel::componentComplete()
{
    m_completed = true;
    setupModel();
}

int InfiniteCalendarViewModel::rowCount(const QModelIndex &parent) const
{
    // A list: no index has rows below it.
    return parent.isValid() ? 0 : int(m_startDates.size());
}

QVariant InfiniteCalendarViewModel::data(const QModelIndex &index, int role) const
{
    // No index at all is a plain miss; an index of another model or row is a caller's fault.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();

    if (m_scale == MonthScale && role != StartDateRole) {
        const QDate firstDay = m_firstDayOfMonthDates.at(row);
        switch (role) {
        case FirstDayOfMonthRole:
            return firstDay.startOfDay();
        case SelectedMonthRole:
            return firstDay.month();
        case SelectedYearRole:
            return firstDay.year();
        default:
            warnUnknownRole("Unknown role for firstDay:", role);
            return {};
        }
    }

    const QDate start = m_startDates.at(row);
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
        warnUnknownRole("Unknown role for startdate:", role);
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
