/*
 * Drives the month model through its setters and paging calls and reads back the 42 cells it
 * exposes as list rows. Before each test a fresh model is built under a German locale, watched by
 * Qt's model tester, with its signals written as short strings into one shared log. Tests set the
 * year and month first and the selected date last, because changing the month or year moves the
 * selection. Those that check signals clear the log after this setup, so that it holds only the
 * step under test.
 */
#include "testsupport.h"

#include <monthmodel.h>

#include <QAbstractItemModelTester>
#include <QCalendar>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace
{
// The values count up from Qt::UserRole, which is 256, so IsSelected is 259. That number appears
// literally in the expected signal logs, so inserting a role before it breaks them.
enum Role {
    DayNumber = Qt::UserRole,
    SameMonth,
    Date,
    IsSelected,
    IsToday,
};
}

class MonthModelTest : public QObject
{
    Q_OBJECT

private:
    std::unique_ptr<MonthModel> m_model;
    // Declared after the model so that it is destroyed first; it watches the model through a plain
    // pointer.
    std::unique_ptr<QAbstractItemModelTester> m_tester;
    // Signals in the order they arrived, which lets a test check their sequence as well as their
    // number.
    QStringList m_log;

    // The model reads the locale when it is made.
    void makeModel(const QString &locale)
    {
        // The tester goes before the model it watches, and both go before the default locale
        // changes, so no old model lives on under the new locale.
        m_tester.reset();
        m_model.reset();
        QLocale::setDefault(QLocale(locale));
        m_model = std::make_unique<MonthModel>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_log.clear();
        MonthModel *model = m_model.get();
        connect(model, &MonthModel::yearChanged, this, [this] { m_log << QStringLiteral("year"); });
        connect(model, &MonthModel::monthChanged, this, [this] { m_log << QStringLiteral("month"); });
        connect(model, &MonthModel::selectedChanged, this, [this] { m_log << QStringLiteral("selected"); });
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &from, const QModelIndex &to, const QList<int> &roles) {
                    // An entry reads like "data 0-41 [259]": first row, last row, then the changed
                    // roles. Empty brackets mean that the signal named no roles, which in Qt
                    // stands for all of them.
                    QStringList names;
                    for (int role : roles)
                        names << QString::number(role);
                    m_log << QStringLiteral("data %1-%2 [%3]").arg(from.row()).arg(to.row()).arg(names.join(QLatin1Char(',')));
                });
    }

    // The role holds a date with a time, so the day is taken out of it. A cell without a valid
    // value gives an invalid QDate.
    QDate cellDate(int row) const { return m_model->index(row).data(Date).toDateTime().date(); }

private Q_SLOTS:
    void init()
    {
        failOnUnexpectedWarnings();
        makeModel(QStringLiteral("de_DE"));
    }

    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
        // The default locale is shared by the whole process, so it is put back for whatever runs
        // next.
        QLocale::setDefault(QLocale::c());
    }

    void startsOnToday()
    {
        const QDate today = QDate::currentDate();
        QCOMPARE(m_model->year(), today.year());
        QCOMPARE(m_model->month(), today.month());
        QCOMPARE(m_model->selected(), today);
        // Six weeks of seven days, whatever the month. The next check shows that the list is flat:
        // a cell has no children.
        QCOMPARE(m_model->rowCount(), 42);
        QCOMPARE(m_model->rowCount(m_model->index(0)), 0);

        int todayCells = 0;
        for (int row = 0; row < 42; ++row) {
            const bool isToday = m_model->index(row).data(IsToday).toBool();
            QCOMPARE(isToday, cellDate(row) == today);
            // A new model selects today, so the two flags must agree in each cell.
            QCOMPARE(m_model->index(row).data(IsSelected).toBool(), isToday);
            todayCells += isToday;
        }
        QCOMPARE(todayCells, 1);
    }

    void roleNames()
    {
        // The whole hash is compared, so an extra role fails the test just as a missing or renamed
        // one does.
        const QHash<int, QByteArray> expected{
            {Qt::DisplayRole, "display"}, {DayNumber, "dayNumber"}, {SameMonth, "sameMonth"},
            {Date, "date"},               {IsSelected, "isSelected"}, {IsToday, "isToday"},
        };
        QCOMPARE(m_model->roleNames(), expected);
    }

    void layout_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        // Cells of the month before: the first day's weekday less the locale's first, plus a
        // week when that is below 2.
        QTest::addColumn<int>("leading");
        QTest::addColumn<int>("length");

        // Weekdays count from Monday as 1 to Sunday as 7. Here 1 - 1 = 0 is below 2, so a full
        // week of May is shown first. In the next row 2 - 1 = 1 also gains a week and gives 8.
        QTest::newRow("Monday first, June 2026 starts on a Monday") << "de_DE" << 2026 << 6 << 7 << 30;
        QTest::newRow("Monday first, September 2026 starts on a Tuesday") << "de_DE" << 2026 << 9 << 8 << 30;
        QTest::newRow("Monday first, March 2026 starts on a Sunday") << "de_DE" << 2026 << 3 << 6 << 31;
        // The difference can be negative: Monday less Sunday is 1 - 7 = -6, and adding a week
        // gives 1. The lead thus stays between 1 and 8, and even 8 + 31 = 39 cells leave room for
        // days of the following month.
        QTest::newRow("Sunday first, June 2026") << "en_US" << 2026 << 6 << 1 << 30;
        QTest::newRow("Sunday first, March 2026") << "en_US" << 2026 << 3 << 7 << 31;
        QTest::newRow("Saturday first, June 2026") << "ar_EG" << 2026 << 6 << 2 << 30;
        QTest::newRow("Saturday first, March 2026") << "ar_EG" << 2026 << 3 << 8 << 31;
        QTest::newRow("Monday first, January 2027 after December") << "de_DE" << 2027 << 1 << 4 << 31;
        QTest::newRow("Sunday first, December 2026 before January") << "en_US" << 2026 << 12 << 2 << 31;
        QTest::newRow("leap February 2024") << "de_DE" << 2024 << 2 << 3 << 29;
        // 2000 divides by 400 and is a leap year; 2100 in the next row does not and has 28 days.
        QTest::newRow("leap February 2000") << "de_DE" << 2000 << 2 << 8 << 29;
        QTest::newRow("common February 2100") << "de_DE" << 2100 << 2 << 7 << 28;
        // The calendar has no year zero: 1 BC is followed by AD 1.
        QTest::newRow("January of AD 1") << "de_DE" << 1 << 1 << 7 << 31;
        QTest::newRow("December of 1 BC") << "de_DE" << -1 << 12 << 4 << 31;
        // A locale whose tradition keeps another calendar still gets the Gregorian one.
        QTest::newRow("Persian locale, June 2026") << "fa_IR" << 2026 << 6 << 2 << 30;
    }

    void layout()
    {
        QFETCH(QString, locale);
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, leading);
        QFETCH(int, length);

        // Replaces the model that init made, since the row's locale must be the default before the
        // model is constructed.
        makeModel(locale);
        m_model->setYear(year);
        m_model->setMonth(month);
        const QDate first(year, month, 1);
        const int firstDayOfWeek = QLocale(locale).firstDayOfWeek();

        int sameMonthCells = 0;
        for (int row = 0; row < 42; ++row) {
            const QModelIndex index = m_model->index(row);
            const QDate date = cellDate(row);
            // Row 0 lies "leading" days before the first. For June 2026 with Monday first, row 0
            // is 25 May and row 7 is 1 June.
            QCOMPARE(date, first.addDays(row - leading));
            QCOMPARE(index.data(DayNumber).toInt(), date.day());
            QCOMPARE(index.data(Qt::DisplayRole).toInt(), date.day());
            const bool sameMonth = date.year() == year && date.month() == month;
            QCOMPARE(index.data(SameMonth).toBool(), sameMonth);
            sameMonthCells += sameMonth;
            // Columns follow the locale's week.
            QCOMPARE(date.dayOfWeek(), (firstDayOfWeek - 1 + row) % 7 + 1);
        }
        // Together with the check of consecutive dates, this shows that the whole month fits in
        // the grid.
        QCOMPARE(sameMonthCells, length);

        // The headings must line up with the columns, so each is compared with the weekday of the
        // cell beneath it in the first week.
        const QStringList weekDays = m_model->weekDays();
        QCOMPARE(weekDays.size(), 7);
        for (int column = 0; column < 7; ++column)
            QCOMPARE(weekDays.at(column), QLocale().standaloneDayName(cellDate(column).dayOfWeek(), QLocale::NarrowFormat));
    }

    // 4 November 2018 began at 01:00 in São Paulo; its cell still carries that day.
    void dateRoleAtStartOfDay()
    {
        m_model->setYear(2018);
        m_model->setMonth(11);
        const QDate day(2018, 11, 4);
        QDateTime value;
        for (int row = 0; row < 42; ++row) {
            const QModelIndex index = m_model->index(row);
            // The day number alone is ambiguous: this grid runs on to 9 December, so 4 December is
            // in it as well. SameMonth picks the November cell.
            if (index.data(SameMonth).toBool() && index.data(DayNumber).toInt() == day.day())
                value = index.data(Date).toDateTime();
        }
        QVERIFY(value.isValid());
        QCOMPARE(value.date(), day);
        // startOfDay gives the first moment that exists on that day in the local time zone, which
        // need not be midnight.
        QCOMPARE(value, day.startOfDay());
    }

    void selectionFollowsMonth()
    {
        m_model->setYear(2026);
        m_model->setMonth(1);
        m_model->setSelected(QDate(2026, 1, 31));
        m_log.clear();

        // February has no 31st, so the selection is cut back to the 28th. The grid is announced
        // before the selection, and the second data signal names just the selected role, 259.
        m_model->setMonth(2);
        QCOMPARE(m_model->selected(), QDate(2026, 2, 28));
        QCOMPARE(m_log, (QStringList{"month", "data 0-41 []", "selected", "data 0-41 [259]"}));
    }

    void selectionFollowsYear()
    {
        m_model->setYear(2024);
        m_model->setMonth(2);
        m_model->setSelected(QDate(2024, 2, 29));
        m_log.clear();

        // 2025 has no 29 February, so a change of year alone can shorten the selected day too.
        m_model->setYear(2025);
        QCOMPARE(m_model->selected(), QDate(2025, 2, 28));
        QCOMPARE(m_log, (QStringList{"year", "data 0-41 []", "selected", "data 0-41 [259]"}));
    }

    void selectedCell()
    {
        m_model->setYear(2026);
        m_model->setMonth(3);
        m_model->setSelected(QDate(2026, 3, 21));
        // The other cells are checked as well, so a second highlighted cell would fail. With
        // Monday first, the 21st is in row 26.
        for (int row = 0; row < 42; ++row)
            QCOMPARE(m_model->index(row).data(IsSelected).toBool(), cellDate(row) == QDate(2026, 3, 21));
    }

    // Dates are days, whatever calendar built them: the 1 Farvardin 1405 of the Persian calendar
    // is the Gregorian 21 March 2026.
    void selectionFromOtherCalendars_data()
    {
        QTest::addColumn<QDate>("date");
        QTest::newRow("Jalali") << QDate(1405, 1, 1, QCalendar(QCalendar::System::Jalali));
        // In this century the Julian calendar runs 13 days behind the Gregorian, so its 8 March is
        // the Gregorian 21 March.
        QTest::newRow("Julian") << QDate(2026, 3, 8, QCalendar(QCalendar::System::Julian));
        QTest::newRow("Milankovic") << QDate(2026, 3, 21, QCalendar(QCalendar::System::Milankovic));
    }

    void selectionFromOtherCalendars()
    {
        QFETCH(QDate, date);
        m_model->setYear(2026);
        m_model->setMonth(3);
        m_model->setSelected(date);
        QCOMPARE(m_model->selected(), QDate(2026, 3, 21));
        // If no cell is selected, -1 yields an invalid index and so an invalid date, and the
        // comparison below fails.
        int selectedRow = -1;
        for (int row = 0; row < 42; ++row) {
            if (m_model->index(row).data(IsSelected).toBool())
                selectedRow = row;
        }
        QCOMPARE(cellDate(selectedRow), QDate(2026, 3, 21));
    }

    void unchangedWritesAreSilent()
    {
        m_model->setYear(2026);
        m_model->setMonth(5);
        m_model->setSelected(QDate(2026, 5, 2));
        m_log.clear();
        m_model->setYear(2026);
        m_model->setMonth(5);
        m_model->setSelected(QDate(2026, 5, 2));
        // Writing a value that is already set must emit nothing, neither property signals nor data
        // changes.
        QCOMPARE(m_log, QStringList());
    }

    void previousAcrossYear()
    {
        m_model->setYear(2026);
        m_model->setMonth(1);
        m_model->setSelected(QDate(2026, 1, 10));
        m_log.clear();

        m_model->previous();
        QCOMPARE(m_model->year(), 2025);
        QCOMPARE(m_model->month(), 12);
        QCOMPARE(m_model->selected(), QDate(2025, 12, 10));
        // The filter drops the data and selection entries. Going back, the year is announced
        // before the month; next() does it the other way round, so a handler for the first signal
        // cannot count on the other value being final.
        QCOMPARE(m_log.filter(QRegularExpression(QStringLiteral("^(year|month)$"))), (QStringList{"year", "month"}));
    }

    void nextAcrossYear()
    {
        m_model->setYear(2026);
        m_model->setMonth(12);
        m_log.clear();

        m_model->next();
        QCOMPARE(m_model->year(), 2027);
        QCOMPARE(m_model->month(), 1);
        QCOMPARE(m_log.filter(QRegularExpression(QStringLiteral("^(year|month)$"))), (QStringList{"month", "year"}));
    }

    void pagingWithinYear()
    {
        m_model->setYear(2026);
        m_model->setMonth(6);
        m_model->next();
        QCOMPARE(m_model->month(), 7);
        // Two steps back from July pass the starting month, so both directions are tested without
        // touching the year.
        m_model->previous();
        m_model->previous();
        QCOMPARE(m_model->month(), 5);
        QCOMPARE(m_model->year(), 2026);
    }

    void pagingAcrossYearZero()
    {
        m_model->setYear(1);
        m_model->setMonth(1);
        m_model->previous();
        QCOMPARE(m_model->year(), -1);
        QCOMPARE(m_model->month(), 12);
        // The last cell lies across the gap: December of 1 BC has 4 leading cells and 31 days, so
        // rows 35 to 41 show 1 to 7 January of AD 1.
        QVERIFY(cellDate(41).isValid());
        m_model->next();
        QCOMPARE(m_model->year(), 1);
        QCOMPARE(m_model->month(), 1);
    }

    void goTodayKeepsDay()
    {
        m_model->setYear(2025);
        m_model->setMonth(5);
        m_model->setSelected(QDate(2025, 5, 31));

        m_model->goToday();
        const QDate today = QDate::currentDate();
        QCOMPARE(m_model->year(), today.year());
        QCOMPARE(m_model->month(), today.month());
        // Going to today changes the shown month but does not select today. The selected 31st is
        // kept where the month has one and otherwise becomes its last day, such as 30 in April.
        QCOMPARE(m_model->selected(), QDate(today.year(), today.month(), qMin(31, today.daysInMonth())));
    }

    // Month and year are not checked: cells of a month outside the calendar have no date.
    void monthOutsideCalendar()
    {
        // The setter accepts 13 and the grid keeps its 42 rows, so views still have cells to show,
        // but none carries a date or counts as selected.
        m_model->setMonth(13);
        QCOMPARE(m_model->rowCount(), 42);
        for (int row = 0; row < 42; ++row) {
            QVERIFY(!m_model->index(row).data(Date).toDateTime().isValid());
            QVERIFY(!m_model->index(row).data(IsSelected).toBool());
        }
    }

    void otherRolesAndIndexesAreEmpty()
    {
        // Roles that the model does not serve give an empty QVariant. So does the invalid root
        // index, and row 42 is one past the last cell.
        QVERIFY(!m_model->index(0).data(Qt::EditRole).isValid());
        QVERIFY(!m_model->index(0).data(Qt::UserRole + 100).isValid());
        QVERIFY(!m_model->data(QModelIndex(), DayNumber).isValid());
        QVERIFY(!m_model->index(42).isValid());
    }
};

// The model needs no window system, so a core application is enough to run these tests.
QTEST_GUILESS_MAIN(MonthModelTest)
#include "tst_monthmodel.moc"
