/*
 * Checks a list model whose rows are weeks, months, years or decades around a current date. Most
 * tests go through makeModel(), which sets the default locale, builds the model with a
 * QAbstractItemModelTester attached and completes it as QML would; they then read rows back
 * through anchor() and start(). Expected dates are either written out or computed with stepped(),
 * independently of the model. The default locale and the message handler belong to the whole
 * process, so cleanup() and cleanupTestCase() put them back.
 */
#include "testsupport.h"

#include <infinitecalendarviewmodel.h>

#include <QAbstractItemModelTester>
#include <QCalendar>
#include <QLocale>
#include <QMetaEnum>
#include <QSignalSpy>
#include <QTest>

#include <memory>

using Model = InfiniteCalendarViewModel;

namespace
{
// QAbstractItemModelTester reads standard roles (tool tips, fonts, ...) that this model does not
// have and, as it should, warns about. Those warnings are dropped while the tester probes; a
// test that expects one turns the filter off.
QtMessageHandler g_previousHandler = nullptr;
// Shared by the filter and UnknownRoleWarningsShown; on except during a test that expects such a
// warning.
bool g_dropUnknownRoleWarnings = true;

// Everything else is passed on to the handler found at installation, so that QtTest still sees the
// messages it expects or rejects.
void filterTesterProbes(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (g_dropUnknownRoleWarnings && type == QtWarningMsg && message.startsWith(QLatin1String("Unknown role for ")))
        return;
    g_previousHandler(type, context, message);
}

// A guard object, because a failed QVERIFY or QCOMPARE returns from the test at once; the
// destructor turns the filter back on even then. It sets true instead of an earlier value, so
// guards must not be nested.
struct UnknownRoleWarningsShown {
    UnknownRoleWarningsShown() { g_dropUnknownRoleWarnings = false; }
    ~UnknownRoleWarningsShown() { g_dropUnknownRoleWarnings = true; }
};

// Moves a date by whole periods, backwards for negative steps: three steps in decade scale are 30
// years. Months and years go through QDate, which shortens a day that doesn't exist in the target
// month and skips the year zero. Month, year and decade rows are anchored on the first of a month,
// so no shortening happens there. An unknown scale gives an invalid date.
QDate stepped(int scale, const QDate &date, int steps)
{
    switch (scale) {
    case Model::WeekScale:
        return date.addDays(7 * steps);
    case Model::MonthScale:
        return date.addMonths(steps);
    case Model::YearScale:
        return date.addYears(steps);
    case Model::DecadeScale:
        return date.addYears(10 * steps);
    }
    return {};
}

// Row names for the four known scales; for any other value valueToKey() returns null.
const char *scaleName(int scale)
{
    return QMetaEnum::fromType<Model::Scale>().valueToKey(scale);
}
}

class InfiniteCalendarViewModelTest : public QObject
{
    Q_OBJECT

private:
    // Declared before the tester, so it is destroyed after it.
    std::unique_ptr<Model> m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;

    // Locale first: the model reads it when it is made. Completion is QML's call.
    Model *makeModel(const QString &locale, int scale, const QDate &current, int count = 10, bool complete = true)
    {
        // The tester watches the model by pointer, so it goes first when both are replaced.
        m_tester.reset();
        m_model.reset();
        QLocale::setDefault(QLocale(locale));
        m_model = std::make_unique<Model>();
        m_tester = std::make_unique<QAbstractItemModelTester>(m_model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        m_model->classBegin();
        m_model->setScale(scale);
        m_model->setDatesToAdd(count);
        // An invalid day is passed on as an invalid QDateTime, which is how the tests say that
        // there is no current date.
        m_model->setCurrentDate(current.isValid() ? current.startOfDay() : QDateTime());
        if (complete)
            m_model->componentComplete();
        return m_model.get();
    }

    // The date a row stands for: its month's first day in month scale, its start otherwise.
    QDate anchor(int row) const
    {
        // In month scale the start date is where the month's grid begins, usually in the month
        // before. December 2026 begins on a Tuesday, so with Monday first its row starts on 30
        // November, while its anchor is 1 December. Steps of one month work from the anchor, not
        // from the start.
        const int role = m_model->scale() == Model::MonthScale ? Model::FirstDayOfMonthRole : Model::StartDateRole;
        return m_model->index(row).data(role).toDateTime().date();
    }

    QDate start(int row) const { return m_model->index(row).data(Model::StartDateRole).toDateTime().date(); }

    QList<QDate> anchors() const
    {
        QList<QDate> all;
        for (int row = 0; row < m_model->rowCount(); ++row)
            all << anchor(row);
        return all;
    }

    // Rows follow each other by one period; week and month rows start on the locale's first
    // day of the week, a month row strictly before its month.
    void verifyRows()
    {
        const int scale = m_model->scale();
        // Read from the default locale that makeModel() has set, the same one the model was made
        // under.
        const int firstDayOfWeek = QLocale().firstDayOfWeek();
        for (int row = 0; row < m_model->rowCount(); ++row) {
            // From the second row on, each is compared with the one before it. This also covers
            // the seam between old rows and rows added later.
            if (row > 0)
                QCOMPARE(anchor(row), stepped(scale, anchor(row - 1), 1));
            if (scale == Model::WeekScale || scale == Model::MonthScale)
                QCOMPARE(start(row).dayOfWeek(), firstDayOfWeek);
            if (scale == Model::MonthScale) {
                QVERIFY(start(row) < anchor(row));
                // Between one and seven days of lead. A month that begins on the first day of the
                // week gets a full week: 1 February 2027 is a Monday, and its row starts on 25
                // January.
                QVERIFY(start(row).daysTo(anchor(row)) <= 7);
            }
        }
    }

private Q_SLOTS:
    // Installed once for all tests, and the handler it replaces is kept for forwarding and for
    // cleanupTestCase().
    void initTestCase() { g_previousHandler = qInstallMessageHandler(filterTesterProbes); }
    void cleanupTestCase() { qInstallMessageHandler(g_previousHandler); }

    void init() { failOnUnexpectedWarnings(); }

    void cleanup()
    {
        m_tester.reset();
        m_model.reset();
        // Otherwise the next test, or a model made without makeModel(), would inherit this test's
        // first day of the week.
        QLocale::setDefault(QLocale::c());
    }

    // Known by name as soon as the module's library is loaded, before anything uses them.
    void enumerationsAreMetaTypes()
    {
        QVERIFY(QMetaType::fromName("InfiniteCalendarViewModel::Scale").isValid());
        QVERIFY(QMetaType::fromName("InfiniteCalendarViewModel::Roles").isValid());
    }

    void defaults()
    {
        Model model;
        QCOMPARE(model.datesToAdd(), 10);
        QCOMPARE(model.scale(), int(Model::MonthScale));
        QVERIFY(!model.currentDate().isValid());
        QVERIFY(!model.minimumDate().isValid());
        QVERIFY(!model.maximumDate().isValid());
        // Without completion and a current date a model has no rows.
        QCOMPARE(model.rowCount(), 0);
        // The numbers follow Qt::UserRole, which is 256. Delegates use the names, so renaming one
        // breaks QML without a compile error.
        const QHash<int, QByteArray> roles{
            {257, "startDate"}, {258, "firstDay"}, {259, "selectedMonth"}, {260, "selectedYear"}};
        QCOMPARE(model.roleNames(), roles);
    }

    // Pins the numbers as well as the names, because the scale is passed around as a plain int.
    void enumerations()
    {
        const QMetaEnum scale = QMetaEnum::fromType<Model::Scale>();
        QCOMPARE(scale.keyToValue("WeekScale"), 0);
        QCOMPARE(scale.keyToValue("MonthScale"), 1);
        QCOMPARE(scale.keyToValue("YearScale"), 2);
        QCOMPARE(scale.keyToValue("DecadeScale"), 3);
        const QMetaEnum roles = QMetaEnum::fromType<Model::Roles>();
        QCOMPARE(roles.keyToValue("StartDateRole"), 257);
        QCOMPARE(roles.keyToValue("FirstDayOfMonthRole"), 258);
        QCOMPARE(roles.keyToValue("SelectedMonthRole"), 259);
        QCOMPARE(roles.keyToValue("SelectedYearRole"), 260);
    }

    // Each row gives the start expected in row 0 and the row that should hold the current date.
    // That row is half the count, rounded down, so 10 and 11 rows both begin five periods back.
    void setup_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("scale");
        QTest::addColumn<QDate>("current");
        QTest::addColumn<int>("count");
        QTest::addColumn<QDate>("firstStart");
        QTest::addColumn<int>("currentRow");

        const QDate december19(2026, 12, 19); // a Saturday
        const QDate december16(2026, 12, 16); // a Wednesday
        // Five months before December is July. 1 July 2026 is a Wednesday, so with Monday first
        // its row starts on 29 June; the next two cases move that to Sunday the 28th and Saturday
        // the 27th.
        QTest::newRow("month, Monday first") << "de_DE" << int(Model::MonthScale) << december19 << 10 << QDate(2026, 6, 29) << 5;
        QTest::newRow("month, Sunday first") << "en_US" << int(Model::MonthScale) << december19 << 10 << QDate(2026, 6, 28) << 5;
        QTest::newRow("month, Saturday first") << "ar_EG" << int(Model::MonthScale) << december19 << 10 << QDate(2026, 6, 27) << 5;
        QTest::newRow("month, 11 rows") << "de_DE" << int(Model::MonthScale) << december19 << 11 << QDate(2026, 6, 29) << 5;
        // Five months before January 2027 is August 2026, which begins on a Saturday; the Monday
        // before it is 27 July.
        QTest::newRow("month, across the new year") << "de_DE" << int(Model::MonthScale) << QDate(2027, 1, 15) << 10 << QDate(2026, 7, 27) << 5;
        QTest::newRow("year") << "de_DE" << int(Model::YearScale) << december19 << 10 << QDate(2021, 12, 1) << 5;
        QTest::newRow("year, 11 rows") << "de_DE" << int(Model::YearScale) << december19 << 11 << QDate(2021, 12, 1) << 5;
        // The day is set to the first of the month, so 29 February needs no counterpart in 2019.
        QTest::newRow("year, from a leap day") << "de_DE" << int(Model::YearScale) << QDate(2024, 2, 29) << 10 << QDate(2019, 2, 1) << 5;
        // Rows start in the last year of the decade before: 2019 for the 2020s.
        QTest::newRow("decade") << "de_DE" << int(Model::DecadeScale) << december19 << 10 << QDate(1969, 12, 1) << 5;
        QTest::newRow("decade, 11 rows") << "de_DE" << int(Model::DecadeScale) << december19 << 11 << QDate(1969, 12, 1) << 5;
        // Half of four is two decades back from 2019, which gives 1999. The month of the current
        // date is kept.
        QTest::newRow("decade, 4 rows") << "de_DE" << int(Model::DecadeScale) << december19 << 4 << QDate(1999, 12, 1) << 2;
        // The week of Saturday the 19th begins on Monday, 14 December; 35 days earlier is 9
        // November.
        QTest::newRow("week, Monday first") << "de_DE" << int(Model::WeekScale) << december19 << 10 << QDate(2026, 11, 9) << 5;
        QTest::newRow("week, Sunday first") << "en_US" << int(Model::WeekScale) << december16 << 10 << QDate(2026, 11, 8) << 5;
        QTest::newRow("week, Saturday first") << "ar_EG" << int(Model::WeekScale) << december16 << 10 << QDate(2026, 11, 7) << 5;
        // Whole weeks back for an odd count too, so the current week stays the middle row.
        QTest::newRow("week, 11 rows") << "de_DE" << int(Model::WeekScale) << december19 << 11 << QDate(2026, 11, 9) << 5;
        // Half of one is 0, so the single row is the current week itself.
        QTest::newRow("week, one row") << "en_US" << int(Model::WeekScale) << december16 << 1 << QDate(2026, 12, 13) << 0;
        // Another calendar's date is the same day: 1 Farvardin 1405 is 21 March 2026.
        QTest::newRow("month, from a Persian date") << "de_DE" << int(Model::MonthScale)
                                                   << QDate(1405, 1, 1, QCalendar(QCalendar::System::Jalali)) << 10
                                                   << QDate(2025, 9, 29) << 5;
        // There is no year zero: five years before AD 2 is 4 BC.
        QTest::newRow("year, around the year zero") << "de_DE" << int(Model::YearScale) << QDate(2, 3, 15) << 10 << QDate(-4, 3, 1) << 5;
        // For the year 3 the decade's row starts in 3 / 10 * 10 - 1 = -1, which is 1 BC, and 50
        // years before that is -51. No zero is crossed on the way.
        QTest::newRow("decade, around the year zero") << "de_DE" << int(Model::DecadeScale) << QDate(3, 6, 5) << 10 << QDate(-51, 6, 1) << 5;
        // Near the end of the dates QML can hold.
        QTest::newRow("decade, far future") << "de_DE" << int(Model::DecadeScale) << QDate(275700, 6, 1) << 10
                                            << QDate(275649, 6, 1) << 5;
    }

    void setup()
    {
        QFETCH(QString, locale);
        QFETCH(int, scale);
        QFETCH(QDate, current);
        QFETCH(int, count);
        QFETCH(QDate, firstStart);
        QFETCH(int, currentRow);

        // Nothing before completion.
        makeModel(locale, scale, current, count, false);
        // Setting scale, count and date one after the other made no rows; componentComplete()
        // builds them in one go from the final values.
        QCOMPARE(m_model->rowCount(), 0);
        m_model->componentComplete();

        QCOMPARE(m_model->rowCount(), count);
        QCOMPARE(start(0), firstStart);
        // The first start and the spacing together fix every row, so the other dates need not be
        // listed.
        verifyRows();

        // The row that holds the current date.
        const QDate row = anchor(currentRow);
        switch (scale) {
        case Model::WeekScale:
            // A week takes in its first day but not the first day of the next.
            QVERIFY(row <= current && current < row.addDays(7));
            break;
        case Model::MonthScale:
            QCOMPARE(row, QDate(current.year(), current.month(), 1));
            break;
        case Model::YearScale:
            QCOMPARE(row, QDate(current.year(), current.month(), 1));
            break;
        case Model::DecadeScale:
            // Integer division cuts the last digit: 2026 / 10 * 10 - 1 is 2019. The row keeps the
            // current month and starts on its first day.
            QCOMPARE(row, QDate(current.year() / 10 * 10 - 1, current.month(), 1));
            break;
        }
    }

    // Whatever the day, the current week is the middle row and starts on the locale's first day.
    void currentWeek_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QDate>("current");
        for (const char *locale : {"de_DE", "en_US", "ar_EG"}) {
            // 14 to 20 December 2026 is Monday to Sunday, so each locale meets every weekday, its
            // own first and last day of the week included.
            for (int day = 14; day <= 20; ++day) {
                const QDate date(2026, 12, day);
                // The C locale names the days, so the row names don't depend on the locale being
                // tested.
                QTest::addRow("%s, %s", locale, qPrintable(QLocale::c().dayName(date.dayOfWeek()))) << QString::fromLatin1(locale) << date;
            }
        }
    }

    void currentWeek()
    {
        QFETCH(QString, locale);
        QFETCH(QDate, current);
        makeModel(locale, Model::WeekScale, current);
        verifyRows();
        // Row 5 is the middle of the default 10 rows. The current day may be the first day of that
        // week but not the day after its last.
        QVERIFY(start(5) <= current);
        QVERIFY(current < start(5).addDays(7));
    }

    void grows_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<int>("scale");
        for (int scale : {Model::WeekScale, Model::MonthScale, Model::YearScale, Model::DecadeScale}) {
            QTest::addRow("%s, Monday first", scaleName(scale)) << QStringLiteral("de_DE") << scale;
            QTest::addRow("%s, Sunday first", scaleName(scale)) << QStringLiteral("en_US") << scale;
        }
    }

    // Adds rows at both ends without startFrom and checks that the old rows keep their dates and
    // that the new ones continue them.
    void grows()
    {
        QFETCH(QString, locale);
        QFETCH(int, scale);
        makeModel(locale, scale, QDate(2026, 12, 19));
        const QList<QDate> initial = anchors();
        QSignalSpy inserting(m_model.get(), &QAbstractItemModel::rowsAboutToBeInserted);

        m_model->addDates(true);
        QCOMPARE(m_model->rowCount(), 20);
        // One announcement for the whole block. Its arguments are the parent, the first and the
        // last new row, here 10 and 19.
        QCOMPARE(inserting.size(), 1);
        QCOMPARE(inserting.at(0).at(1).toInt(), 10);
        QCOMPARE(inserting.at(0).at(2).toInt(), 19);
        QCOMPARE(anchors().mid(0, 10), initial);

        // The count is read at each addDates(), so a change between two calls applies to the
        // second.
        m_model->setDatesToAdd(3);
        m_model->addDates(false);
        QCOMPARE(m_model->rowCount(), 23);
        QCOMPARE(inserting.size(), 2);
        QCOMPARE(inserting.at(1).at(1).toInt(), 0);
        QCOMPARE(inserting.at(1).at(2).toInt(), 2);
        // Three rows in front push the initial ones to 3 to 12, with the same dates as before.
        QCOMPARE(anchors().mid(3, 10), initial);
        verifyRows();
    }

    void growsFromStartDate_data() { grows_data(); }

    // Prepending puts startFrom last among the new rows, appending first.
    void growsFromStartDate()
    {
        QFETCH(QString, locale);
        QFETCH(int, scale);
        makeModel(locale, scale, QDate(2026, 12, 19), 4);
        const QList<QDate> initial = anchors();
        // Twenty periods away from the existing rows, so rows that merely continued them could not
        // match. This leaves a gap, which is why verifyRows() isn't used here.
        const QDate startFrom = stepped(scale, initial.first(), -20);

        m_model->addDates(false, startFrom.startOfDay());
        QCOMPARE(m_model->rowCount(), 8);
        // Row 3 is startFrom itself and row 0 lies three periods earlier, so the new rows still
        // ascend.
        for (int row = 0; row < 4; ++row)
            QCOMPARE(anchor(row), stepped(scale, startFrom, row - 3));
        QCOMPARE(anchors().mid(4), initial);

        const QDate later = stepped(scale, initial.last(), 20);
        m_model->addDates(true, later.startOfDay());
        QCOMPARE(m_model->rowCount(), 12);
        // The first new row is number 8, after the four prepended and the four initial ones.
        for (int row = 8; row < 12; ++row)
            QCOMPARE(anchor(row), stepped(scale, later, row - 8));
    }

    // A week row never starts mid-week, also when startFrom does.
    void weekStartFromMidWeek()
    {
        makeModel(QStringLiteral("en_US"), Model::WeekScale, QDate(2026, 12, 19), 2);
        m_model->addDates(true, QDate(2027, 3, 10).startOfDay()); // a Wednesday
        // The start is moved back to the Sunday before the given Wednesday, and the next row
        // follows seven days later.
        QCOMPARE(start(2), QDate(2027, 3, 7));
        QCOMPARE(start(3), QDate(2027, 3, 14));
    }

    void maximumDateLimitsAppending()
    {
        // Left incomplete so that the limit is in place before the rows are built.
        makeModel(QStringLiteral("de_DE"), Model::MonthScale, QDate(2026, 12, 19), 10, false);
        m_model->setMaximumDate(QDate(2027, 1, 15).startOfDay());
        m_model->componentComplete();

        // February's row would start on 25 January.
        QCOMPARE(m_model->rowCount(), 7);
        // The limit is compared with a row's start, not with its month: January's row starts on 28
        // December, before the 15th, and stays, although the month goes on beyond the limit.
        QCOMPARE(anchor(6), QDate(2027, 1, 1));
        QCOMPARE(start(6), QDate(2026, 12, 28));

        QSignalSpy inserting(m_model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
        m_model->addDates(true);
        // With nothing to append there must be no announcement at all, since an insertion without
        // rows would break the model's contract.
        QCOMPARE(inserting.size(), 0);
        QCOMPARE(m_model->rowCount(), 7);

        // Prepending is not limited, also not by a minimum.
        m_model->setMinimumDate(QDate(2026, 7, 1).startOfDay());
        m_model->addDates(false);
        QCOMPARE(m_model->rowCount(), 17);
        // Ten months before July 2026, and well before the minimum set above.
        QCOMPARE(anchor(0), QDate(2025, 9, 1));
    }

    void nothingToAdd_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("count");
        QTest::addColumn<QDate>("current");
        QTest::addColumn<bool>("complete");
        for (int scale : {Model::WeekScale, Model::MonthScale, Model::YearScale, Model::DecadeScale}) {
            QTest::addRow("%s, no rows to add", scaleName(scale)) << scale << 0 << QDate(2026, 12, 19) << true;
            QTest::addRow("%s, negative count", scaleName(scale)) << scale << -3 << QDate(2026, 12, 19) << true;
            QTest::addRow("%s, no current date", scaleName(scale)) << scale << 10 << QDate() << true;
            QTest::addRow("%s, not completed", scaleName(scale)) << scale << 10 << QDate(2026, 12, 19) << false;
        }
        // 7 is none of the Scale values; the setter takes an int, so it can get in.
        QTest::newRow("unknown scale") << 7 << 10 << QDate(2026, 12, 19) << true;
    }

    // No rows to make, or no row to continue from: nothing is announced.
    void nothingToAdd()
    {
        QFETCH(int, scale);
        QFETCH(int, count);
        QFETCH(QDate, current);
        QFETCH(bool, complete);

        makeModel(QStringLiteral("de_DE"), scale, current, count, complete);
        // Attached after the model is complete, so it watches the addDates() calls; rows made
        // earlier would show in the row count.
        QSignalSpy insertingHere(m_model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
        m_model->addDates(true);
        m_model->addDates(false);
        // A start date is tried only where the count or the scale itself rules out new rows. The
        // other cases merely lack a row to continue from, which a start date would supply.
        if (count <= 0 || scale > Model::DecadeScale) {
            m_model->addDates(true, QDate(2026, 1, 1).startOfDay());
            m_model->addDates(false, QDate(2026, 1, 1).startOfDay());
        }
        QCOMPARE(m_model->rowCount(), 0);
        QCOMPARE(insertingHere.size(), 0);
    }

    // Any write of the scale rebuilds the rows inside one reset, with no inserts inside it.
    void scaleWriteResets()
    {
        makeModel(QStringLiteral("de_DE"), Model::MonthScale, QDate(2026, 12, 19));
        QStringList log;
        // Connected after the first setup, so the log holds nothing but the later writes. All four
        // signals write to one list, which records their order as well as their number.
        connect(m_model.get(), &QAbstractItemModel::modelAboutToBeReset, this, [&log] { log << QStringLiteral("reset begins"); });
        connect(m_model.get(), &QAbstractItemModel::modelReset, this, [&log] { log << QStringLiteral("reset ends"); });
        connect(m_model.get(), &QAbstractItemModel::rowsAboutToBeInserted, this, [&log] { log << QStringLiteral("insert"); });
        connect(m_model.get(), &Model::scaleChanged, this, [&log] { log << QStringLiteral("scale"); });

        m_model->setScale(Model::MonthScale);
        // The scale was already MonthScale, so writing the same value rebuilds too. The change
        // signal comes inside the reset, when views don't read rows.
        QCOMPARE(log, (QStringList{"reset begins", "scale", "reset ends"}));
        QCOMPARE(m_model->rowCount(), 10);
        QCOMPARE(anchor(5), QDate(2026, 12, 1));

        log.clear();
        m_model->setScale(Model::YearScale);
        QCOMPARE(log, (QStringList{"reset begins", "scale", "reset ends"}));
        QCOMPARE(m_model->rowCount(), 10);
        QCOMPARE(start(5), QDate(2026, 12, 1));
        verifyRows();

        // An unknown scale empties the model; the rows of the former scale don't linger.
        m_model->setScale(7);
        QCOMPARE(m_model->rowCount(), 0);
    }

    // The current date is an input to the setup, not a filter on the rows: writing it tells
    // listeners but leaves the rows as they are.
    void currentDateWriteKeepsRows()
    {
        makeModel(QStringLiteral("de_DE"), Model::MonthScale, QDate(2026, 12, 19));
        const QList<QDate> rows = anchors();
        QSignalSpy changed(m_model.get(), &Model::currentDateChanged);
        QSignalSpy inserting(m_model.get(), &QAbstractItemModel::rowsAboutToBeInserted);
        QSignalSpy resetting(m_model.get(), &QAbstractItemModel::modelAboutToBeReset);

        m_model->setCurrentDate(QDate(2030, 5, 5).startOfDay());
        m_model->setCurrentDate(QDate(2030, 5, 5).startOfDay());
        QCOMPARE(anchors(), rows);
        // Two writes of the same date, one signal.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(inserting.size(), 0);
        QCOMPARE(resetting.size(), 0);

        // It counts at the next setup.
        m_model->setScale(Model::MonthScale);
        // Writing the scale, even unchanged, rebuilds around the new date, with May 2030 in the
        // middle row.
        QCOMPARE(anchor(5), QDate(2030, 5, 1));
    }

    void datesToAddSignalsEveryWrite()
    {
        Model model;
        QSignalSpy changed(&model, &Model::datesToAddChanged);
        model.setDatesToAdd(10);
        model.setDatesToAdd(12);
        // The first write repeats the default of 10 and still signals, unlike the date limits
        // below.
        QCOMPARE(changed.size(), 2);
        QCOMPARE(model.datesToAdd(), 12);
    }

    void limitsSignalChanges()
    {
        Model model;
        QSignalSpy minimum(&model, &Model::minimumDateChanged);
        QSignalSpy maximum(&model, &Model::maximumDateChanged);
        const QDateTime date = QDate(2026, 3, 1).startOfDay();
        model.setMinimumDate(date);
        model.setMinimumDate(date);
        model.setMaximumDate(date);
        model.setMaximumDate(date);
        model.setMaximumDate(QDateTime());
        QCOMPARE(minimum.size(), 1);
        // Set, repeated without a signal, then cleared: an invalid date is a value like any other
        // and removes the limit.
        QCOMPARE(maximum.size(), 2);
        QCOMPARE(model.minimumDate(), date);
        QVERIFY(!model.maximumDate().isValid());
    }

    void roleValues_data() { grows_data(); }

    // All roles of a row must describe the same date. For a week row, month and year are those of
    // its first day, even if the week runs into the next month.
    void roleValues()
    {
        QFETCH(QString, locale);
        QFETCH(int, scale);
        makeModel(locale, scale, QDate(2026, 12, 19));
        for (int row = 0; row < m_model->rowCount(); ++row) {
            const QModelIndex index = m_model->index(row);
            const QDate date = anchor(row);
            QCOMPARE(index.data(Model::FirstDayOfMonthRole).toDateTime(), QDate(date.year(), date.month(), 1).startOfDay());
            QCOMPARE(index.data(Model::SelectedMonthRole).toInt(), date.month());
            QCOMPARE(index.data(Model::SelectedYearRole).toInt(), date.year());
            // The time is that of the start of the day in local time, not a fixed 00:00.
            QCOMPARE(index.data(Model::StartDateRole).toDateTime().time(), start(row).startOfDay().time());
        }
    }

    void unknownRoles_data()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("role");
        QTest::addColumn<QString>("message");
        QTest::newRow("year scale, display role") << int(Model::YearScale) << int(Qt::DisplayRole) << "Unknown role for startdate:";
        // One above the last role, 260, to check the upper edge of the range.
        QTest::newRow("week scale, beyond the roles") << int(Model::WeekScale) << 261 << "Unknown role for startdate:";
        QTest::newRow("month scale, display role") << int(Model::MonthScale) << int(Qt::DisplayRole) << "Unknown role for firstDay:";
    }

    void unknownRoles()
    {
        QFETCH(int, scale);
        QFETCH(int, role);
        QFETCH(QString, message);
        makeModel(QStringLiteral("de_DE"), scale, QDate(2026, 12, 19));

        // Has to come before the read: the filter would swallow the warning, and QtTest would then
        // fail the test for a message that didn't arrive.
        UnknownRoleWarningsShown shown;
        QTest::ignoreMessage(QtWarningMsg, qPrintable(message));
        // The caller gets an invalid QVariant along with the warning.
        QVERIFY(!m_model->index(0).data(role).isValid());
    }

    void indexesOutsideTheRows()
    {
        makeModel(QStringLiteral("de_DE"), Model::MonthScale, QDate(2026, 12, 19));
        QVERIFY(!m_model->data(QModelIndex(), Model::StartDateRole).isValid());
        // Ten rows have the indexes 0 to 9, so 10 is the first one outside.
        QVERIFY(!m_model->index(10).isValid());
        // A list has no children below its rows; reporting any would make views treat it as a
        // tree.
        QCOMPARE(m_model->rowCount(m_model->index(0)), 0);
    }

    // In São Paulo 4 November 2018 began at 01:00; the row starting that day still has a date.
    void startOfDayInGap()
    {
        // 5 November 2018 is a Monday, so with Sunday first the middle row starts on the 4th. The
        // gap is met only when the process runs in that time zone; elsewhere startOfDay() is
        // usually plain midnight and the checks hold as well.
        makeModel(QStringLiteral("en_US"), Model::WeekScale, QDate(2018, 11, 5));
        const QDateTime value = m_model->index(5).data(Model::StartDateRole).toDateTime();
        QVERIFY(value.isValid());
        QCOMPARE(value.date(), QDate(2018, 11, 4));
        QCOMPARE(value, QDate(2018, 11, 4).startOfDay());
    }
};

// The model and its tester need no display, so a core application will do.
QTEST_GUILESS_MAIN(InfiniteCalendarViewModelTest)
#include "tst_infinitecalendarviewmodel.moc"
