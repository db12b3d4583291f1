#pragma once

#include <QAbstractListModel>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QLocale>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

// An open-ended list of periods (weeks, months, years or decades, one per row) set up around
// currentDate when QML completes the object, and grown on demand at either end, so that a view
// can page through time without holding a fixed range.
class InfiniteCalendarViewModel : public QAbstractListModel, public QQmlParserStatus
{
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(int datesToAdd READ datesToAdd WRITE setDatesToAdd NOTIFY datesToAddChanged FINAL)
    Q_PROPERTY(int scale READ scale WRITE setScale NOTIFY scaleChanged FINAL)
    Q_PROPERTY(QDateTime currentDate READ currentDate WRITE setCurrentDate NOTIFY currentDateChanged FINAL)
    Q_PROPERTY(QDateTime minimumDate READ minimumDate WRITE setMinimumDate NOTIFY minimumDateChanged FINAL)
    Q_PROPERTY(QDateTime maximumDate READ maximumDate WRITE setMaximumDate NOTIFY maximumDateChanged FINAL)

public:
    enum Scale {
        WeekScale,
        MonthScale,
        YearScale,
        DecadeScale,
    };
    Q_ENUM(Scale)

    enum Roles {
        StartDateRole = Qt::UserRole + 1,
        FirstDayOfMonthRole,
        SelectedMonthRole,
        SelectedYearRole,
    };
    Q_ENUM(Roles)

    explicit InfiniteCalendarViewModel(QObject *parent = nullptr);

    // Rows each growth step adds; the change signal follows every write.
    int datesToAdd() const;
    void setDatesToAdd(int count);
    // A Scale value; every write, also of the same value, rebuilds the rows.
    int scale() const;
    void setScale(int scale);
    // Read when the rows are set up: at completion and at a scale write.
    QDateTime currentDate() const;
    void setCurrentDate(const QDateTime &date);
    QDateTime minimumDate() const;
    void setMinimumDate(const QDateTime &date);
    // Month rows that would start after it are not appended.
    QDateTime maximumDate() const;
    void setMaximumDate(const QDateTime &date);

    // Adds datesToAdd rows at the end or at the front, continuing from the outermost row, or
    // starting at startFrom when it is valid (the outermost of the new rows when prepending).
    Q_INVOKABLE void addDates(bool atEnd, const QDateTime &startFrom = QDateTime());

    void classBegin() override;
    void componentComplete() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void datesToAddChanged();
    void scaleChanged();
    void currentDateChanged();
    void minimumDateChanged();
    void maximumDateChanged();

private:
    // Rows are dates, not date-times: the start of a day is computed when a row is read, since
    // midnight does not exist on every day in every time zone.
    void setupModel();
    void addRows(bool atEnd, const QDate &startFrom);
    QDate step(const QDate &date, int direction) const;
    void warnUnknownRole(const char *prefix, int role) const;

    int m_datesToAdd = 10;
    int m_scale = MonthScale;
    QDateTime m_currentDate;
    QDateTime m_minimumDate;
    QDateTime m_maximumDate;
    QList<QDate> m_startDates;
    // Month scale only, parallel to m_startDates.
    QList<QDate> m_firstDayOfMonthDates;
    // As at construction: its first day of the week starts the week and month rows.
    QLocale m_locale;
    bool m_completed = false;
    // Views see a reset as one change; inserts inside it are not announced.
    bool m_resetting = false;
};
