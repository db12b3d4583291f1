#pragma once

#include <QAbstractListModel>
#include <QDateTime>
#include <QQmlParserStatus>
#include <QtQml/qqmlregistration.h>

#include <memory>

class InfiniteCalendarViewModelPrivate;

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
    ~InfiniteCalendarViewModel() override;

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
    friend class InfiniteCalendarViewModelPrivate;
    std::unique_ptr<InfiniteCalendarViewModelPrivate> d;
};
