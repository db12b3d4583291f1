#include "calendarweek.h"

#include <QLocale>

namespace
{
constexpr int kDaysInWeek = 7;
}

namespace CalendarWeek
{

int daysIntoWeek(int dayOfWeek, int firstDayOfWeek)
{
    return (dayOfWeek - firstDayOfWeek + kDaysInWeek) % kDaysInWeek;
}

QDate weekStart(const QDate &date, int firstDayOfWeek)
{
    return date.addDays(-daysIntoWeek(date.dayOfWeek(), firstDayOfWeek));
}

QDate weekStartBefore(const QDate &date, int firstDayOfWeek)
{
    const int days = daysIntoWeek(date.dayOfWeek(), firstDayOfWeek);
    return date.addDays(days == 0 ? -kDaysInWeek : -days);
}

int leadingDays(int dayOfWeek, int firstDayOfWeek)
{
    // The plain difference of the day numbers, not the days into the week: below 2 it gets a
    // whole week more. So a month that starts on the first day of the week opens with 7 days of
    // the month before, one that starts on the day after it with 8 when that day has the higher
    // number (Tuesday in a Monday-first week) and with 1 when it wraps (Monday in a Sunday-first
    // week).
    const int difference = dayOfWeek - firstDayOfWeek;
    return difference < 2 ? difference + kDaysInWeek : difference;
}

QStringList narrowDayNames(int firstDayOfWeek)
{
    const QLocale locale;
    QStringList names;
    names.reserve(kDaysInWeek);
    for (int i = 0; i < kDaysInWeek; ++i)
        names.append(locale.standaloneDayName((firstDayOfWeek - 1 + i) % kDaysInWeek + 1, QLocale::NarrowFormat));
    return names;
}

}
