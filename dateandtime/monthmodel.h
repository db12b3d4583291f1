#pragma once

#include <QAbstractListModel>
#include <QCalendar>
#include <QDate>
#include <QLocale>
#include <QtQml/qqmlregistration.h>

#include <optional>

// The 42 day cells of one month as a calendar page shows them: six weeks starting on the
// locale's first day of the week, with the last days of the month before and the first days
// of the month after around the month itself. Cells are computed at each read.
class MonthModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged FINAL)
    Q_PROPERTY(int month READ month WRITE setMonth NOTIFY monthChanged FINAL)
    Q_PROPERTY(QStringList weekDays READ weekDays CONSTANT FINAL)
    Q_PROPERTY(QDate selected READ selected WRITE setSelected NOTIFY selectedChanged FINAL)

public:
    enum Roles {
        DayNumberRole = Qt::UserRole,
        SameMonthRole,
        DateRole,
        IsSelectedRole,
        IsTodayRole,
    };

    explicit MonthModel(QObject *parent = nullptr);

    int year() const;
    // The selection keeps its month and day, capped at the month's length.
    void setYear(int year);
    int month() const;
    // The selection keeps its year and day, capped at the month's length.
    void setMonth(int month);
    // Narrow stand-alone day names, in the order of the columns.
    QStringList weekDays() const;
    QDate selected() const;
    void setSelected(const QDate &selected);

    Q_INVOKABLE void next();
    Q_INVOKABLE void previous();
    // Shows today's month; the selected day moves into it but does not become today.
    Q_INVOKABLE void goToday();

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void yearChanged();
    void monthChanged();
    void selectedChanged();

private:
    struct Cell {
        int dayNumber = 0;
        bool sameMonth = false;
        QDate date;
    };

    // The year `step` (±1) years away, skipping a year zero the calendar does not have; none
    // past the range of int.
    std::optional<int> neighbourYear(int year, int step) const;
    Cell cell(int row) const;

    QCalendar m_calendar;
    // As at construction: its first day of the week lays out the cells.
    QLocale m_locale;
    int m_year = 0;
    int m_month = 0;
    QDate m_selected;
};
