#include "yearmodel.h"

#include <QCalendar>
#include <QDate>
#include <QLocale>

class YearModelPrivate
{
public:
    int year = QDate::currentDate().year();
};

YearModel::YearModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<YearModelPrivate>())
{
}

YearModel::~YearModel() = default;

int YearModel::year() const
{
    return d->year;
}

void YearModel::setYear(int year)
{
    if (d->year == year)
        return;
    const QCalendar calendar;
    // Views keep their rows when the month count stays, which it does for every valid year.
    if (calendar.monthsInYear(d->year) == calendar.monthsInYear(year)) {
        d->year = year;
    } else {
        beginResetModel();
        d->year = year;
        endResetModel();
    }
    Q_EMIT yearChanged();
}

int YearModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    return QCalendar().monthsInYear(d->year);
}

QVariant YearModel::data(const QModelIndex &index, int role) const
{
    // No index at all is a plain miss; an index of another model or row is a caller's fault.
    if (!index.isValid() || !checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
        return {};
    return QLocale().monthName(index.row() + 1, QLocale::ShortFormat);
}
