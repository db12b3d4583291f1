// Growth of the infinite calendar model by 1,000 rows at either end. The cost of a step must
// not depend on how many rows the model already holds, so each case measures at 1,000 and at
// 100,000 rows. Timed runs report nanoseconds per row (rows per second in the log) over the ten
// steps that follow; under -callgrind the count is the instructions of the one step that
// follows.
//
// The date picker paged by a month, forward and back again, near its start, 240 months on and
// back at the start (a step must not cost more the further the picker has paged), against a
// plain Qt Quick Controls month grid doing the same; and the picker moved 5,000 years away and
// back. Each measured block is such a pair, the new grids loaded.

#include "qmlbenchmark.h"

#include <infinitecalendarviewmodel.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QLocale>
#include <QMetaEnum>
#include <QTest>

#include <algorithm>

#ifdef VELMORA_HAVE_I18N
#include <QQmlContext>
#include <ylocalizedcontext.h>
#endif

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

class DateAndTimeBenchmark : public QmlBenchmark
{
    Q_OBJECT

private:
    // The day page has rows for the current month and its neighbours, and their grids have
    // loaded: the view may take a frame to move to its current row.
    static bool gridsLoaded(QQuickItem *view)
    {
        const int current = view->property("currentIndex").toInt();
        const int count = view->property("count").toInt();
        int ready = 0;
        const QList<QQuickItem *> rows = view->childItems();
        for (QQuickItem *row : rows) {
            const QVariant index = row->property("index");
            if (index.isValid() && qAbs(index.toInt() - current) <= 1 && row->property("status").toInt() == 1)
                ++ready;
        }
        return ready == std::min(current + 1, count - 1) - std::max(current - 1, 0) + 1;
    }

    // As an application's event loop would: grids the rows let go of are deleted too, which
    // processEvents() alone leaves to a loop that never runs here.
    static void settle(QQuickItem *view)
    {
        while (!gridsLoaded(view)) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // A picker on 19 December 2026 whose pages move without animation.
    std::unique_ptr<QObject> createPicker(QQuickItem **dayView)
    {
        auto component = compile("import QtQuick\nimport org.ovo.velmora.dateandtime\n"
                                 "DatePicker { width: 360; height: 420; selectedDate: new Date(2026, 11, 19) }");
        std::unique_ptr<QObject> picker(component->create());
        qobject_cast<QQuickItem *>(picker.get())->setParentItem(window->contentItem());
        for (const char *name : {"dayView", "monthView", "yearView"})
            picker->findChild<QQuickItem *>(QLatin1String(name))->setProperty("highlightMoveDuration", 0);
        *dayView = picker->findChild<QQuickItem *>(QStringLiteral("dayView"));
        settle(*dayView);
        return picker;
    }

    Q_NEVER_INLINE static void step(QObject *picker, QQuickItem *dayView, const char *function)
    {
        QMetaObject::invokeMethod(picker, function);
        settle(dayView);
    }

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
    void initTestCase()
    {
        QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
        setUpScene();
#ifdef VELMORA_HAVE_I18N
        engine->rootContext()->setContextObject(new YLocalizedContext(engine.get()));
#endif
    }

    void cleanupTestCase() { tearDownScene(); }

    void pageStep_data()
    {
        QTest::addColumn<int>("forward");
        QTest::addColumn<int>("back");
        QTest::addRow("near the start") << 0 << 0;
        QTest::addRow("240 months on") << 240 << 0;
        QTest::addRow("back at the start") << 240 << 240;
    }

    // A month forward and back again.
    void pageStep()
    {
        QFETCH(int, forward);
        QFETCH(int, back);
        QQuickItem *dayView = nullptr;
        const std::unique_ptr<QObject> picker = createPicker(&dayView);
        for (int i = 0; i < forward; ++i)
            step(picker.get(), dayView, "nextMonth");
        for (int i = 0; i < back; ++i)
            step(picker.get(), dayView, "prevMonth");
        // The first step after creation also waits for the view to settle on its row; every
        // case measures the pair after a first one.
        step(picker.get(), dayView, "nextMonth");
        step(picker.get(), dayView, "prevMonth");
        qInfo("%s: %d rows, row %d", QTest::currentDataTag(), dayView->property("count").toInt(),
              dayView->property("currentIndex").toInt());
        QBENCHMARK {
            step(picker.get(), dayView, "nextMonth");
            step(picker.get(), dayView, "prevMonth");
        }
    }

    // The same pair of steps for a plain month grid of Qt Quick Controls.
    void plainMonthGridStep()
    {
        auto component = compile("import QtQuick\nimport QtQuick.Controls.Basic\n"
                                 "MonthGrid { width: 360; height: 360; month: 11; year: 2026 }");
        std::unique_ptr<QObject> grid(component->create());
        qobject_cast<QQuickItem *>(grid.get())->setParentItem(window->contentItem());
        QCoreApplication::processEvents();
        QBENCHMARK {
            grid->setProperty("month", 0);
            grid->setProperty("year", 2027);
            QCoreApplication::processEvents();
            grid->setProperty("month", 11);
            grid->setProperty("year", 2026);
            QCoreApplication::processEvents();
        }
    }

    // 5,000 years away and back: the models are rebuilt around the date, not grown to it.
    void farJump()
    {
        QQuickItem *dayView = nullptr;
        const std::unique_ptr<QObject> picker = createPicker(&dayView);
        const QDateTime far = QDate(7026, 12, 19).startOfDay();
        const QDateTime near = QDate(2026, 12, 19).startOfDay();
        QElapsedTimer timer;
        timer.start();
        QMetaObject::invokeMethod(picker.get(), "setToDate", Q_ARG(QDateTime, far));
        const qint64 moved = timer.elapsed();
        settle(dayView);
        qInfo("one jump of 5,000 years: %lld ms, of which the move %lld ms, %d rows", timer.elapsed(), moved, dayView->property("count").toInt());
        QBENCHMARK {
            QMetaObject::invokeMethod(picker.get(), "setToDate", Q_ARG(QDateTime, near));
            settle(dayView);
            QMetaObject::invokeMethod(picker.get(), "setToDate", Q_ARG(QDateTime, far));
            settle(dayView);
        }
    }

    void growAtEnd_data() { addRows(); }
    void growAtEnd() { measure(true); }

    void growAtFront_data() { addRows(); }
    void growAtFront() { measure(false); }
};

QTEST_MAIN(DateAndTimeBenchmark)
#include "bench_dateandtime.moc"
