#pragma once

#include <QDate>
#include <QStringList>

// Where weeks begin, for the models that lay days out in the locale's weeks. Days of the week
// are numbered 1 (Monday) to 7 (Sunday), as Qt::DayOfWeek and QCalendar number them.
namespace CalendarWeek
{

// Days from the start of the week to `dayOfWeek`, 0 to 6.
int daysIntoWeek(int dayOfWeek, int firstDayOfWeek);

// The start of the week that holds the date.
QDate weekStart(const QDate &date, int firstDayOfWeek);

// The last start of a week strictly before the date: a week back when the date starts a week.
QDate weekStartBefore(const QDate &date, int firstDayOfWeek);

// Cells of the month before that a six-week month page shows ahead of a month whose first day
// falls on `dayOfWeek`: 1 to 8 (see the definition).
int leadingDays(int dayOfWeek, int firstDayOfWeek);

// Narrow stand-alone names of the seven days, the first day of the week first.
QStringList narrowDayNames(int firstDayOfWeek);

}
