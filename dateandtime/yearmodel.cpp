#include "yearmodel.h"

#include <QCalendar>
#include <QDate>
#include <QLocale>

YearModel::YearModel(QObject *parent)
    : QAbstractListModel(parent)
    , m_year(QDate::currentDate().year())
{
}

int YearModel::year() const
{
    return m_year;
}

void YearModel::setYear(int year)
{
    if (m_year == year)
        return;
    const QCalendar calendar;
    // Views keep their rows when the month count stays, which it does for every valid year.
    if (calendar.monthsInYear(m_year) == calendar.monthsInYear(year)) {
        m_year = year;
    } else {
        beginResetModel();
        m_year = year;
        endResetModel();
    }
    Q_EMIT yearChanged();
}

int YearModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return QCalendar().monthsInYear(m_year);
}

QVariant YearModel::data(const QModelIndex &index, int role) const
{
    // No index at all is a plain miss; an index of another model or row is a caller's fault.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    return QLocale().monthName(index.row() + 1, QLocale::ShortFormat);
}
