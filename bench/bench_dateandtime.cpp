// Growth of the infinite calendar model by 1,000 rows at either end. The cost of a step must
// not depend on how many rows the model already holds, so each case measures at 1,000 and at
// 100,000 rows. Timed runs report nanoseconds per row (rows per second in the log) over the ten
// steps that follow; under -callgrind the count is the instructions of the one step that
// follows.

#include <infinitecalendarviewmodel.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLocale>
#include <QMetaEnum>
#include <QTest>

#include <algorithm>

namespace
{
constexpr int kStep = 1000;
constexpr int kTimedSteps = 10;
constexpr int kRuns = 5;

// A model of `rows` rows, grown at the end it is measured at.
void grow(InfiniteCalendarViewModel &model, int scale, int rows, bool atEnd)
{
    model.classBegin();
    model.setScale(scale);
    model.setDatesToAdd(kStep);
    model.setCurrentDate(QDate(2026, 12, 19).startOfDay());
    model.componentComplete();
    while (model.rowCount() < rows)
        model.addDates(atEnd);
}

// Nanoseconds per added row over kTimedSteps steps, the median of kRuns fresh models after one
// run that warms the caches.
double nanosecondsPerRow(int scale, int rows, bool atEnd)
{
    QList<qint64> runs;
    for (int run = 0; run <= kRuns; ++run) {
        InfiniteCalendarViewModel model;
        grow(model, scale, rows, atEnd);

        QElapsedTimer timer;
        timer.start();
        for (int step = 0; step < kTimedSteps; ++step)
            model.addDates(atEnd);
        if (run > 0)
            runs << timer.nsecsElapsed();
    }
    std::sort(runs.begin(), runs.end());
    return double(runs.at(kRuns / 2)) / (kTimedSteps * kStep);
}
}

class DateAndTimeBenchmark : public QObject
{
    Q_OBJECT

private:
    void addRows()
    {
        QTest::addColumn<int>("scale");
        QTest::addColumn<int>("rows");
        for (int scale : {InfiniteCalendarViewModel::MonthScale, InfiniteCalendarViewModel::WeekScale}) {
            const char *name = QMetaEnum::fromType<InfiniteCalendarViewModel::Scale>().valueToKey(scale);
            QTest::addRow("%s, 1k rows", name) << scale << 1000;
            QTest::addRow("%s, 100k rows", name) << scale << 100000;
        }
    }

    void measure(bool atEnd)
    {
        QFETCH(int, scale);
        QFETCH(int, rows);
        // Under valgrind a benchmark block runs once, so it measures exactly the next step.
        if (QCoreApplication::arguments().contains(QLatin1String("-callgrindchild"))) {
            InfiniteCalendarViewModel model;
            grow(model, scale, rows, atEnd);
            QBENCHMARK {
                model.addDates(atEnd);
            }
            return;
        }
        const double perRow = nanosecondsPerRow(scale, rows, atEnd);
        qInfo("%s: %.0f rows/s", QTest::currentDataTag(), 1e9 / perRow);
        QTest::setBenchmarkResult(perRow, QTest::WalltimeNanoseconds);
    }

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QStringLiteral("de_DE"))); }

    void growAtEnd_data() { addRows(); }
    void growAtEnd() { measure(true); }

    void growAtFront_data() { addRows(); }
    void growAtFront() { measure(false); }
};

QTEST_GUILESS_MAIN(DateAndTimeBenchmark)
#include "bench_dateandtime.moc"
