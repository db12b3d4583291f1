// The picker bridge: its QML-visible interface, the natives as the Java side calls them (taken
// from a registration against a fake virtual machine and called with no environment), the
// way their signals reach receivers on the GUI thread, and the one instance all engines share.

#include "fakejni.h"
#include "testsupport.h"

#include <androidintegration.h>

#include <QCoreApplication>
#include <QJSEngine>
#include <QMetaMethod>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QSignalSpy>
#include <QTest>
#include <QThread>

#include <memory>
#include <thread>

using VelmoraDateAndTime::AndroidIntegration;

namespace
{
using DateSelected = void (*)(JNIEnv *, jobject, jint, jint, jint);
using TimeSelected = void (*)(JNIEnv *, jobject, jint, jint);
using Cancelled = void (*)(JNIEnv *, jobject);

// Null until initTestCase() fills them in, which lets it tell a native that wasn't registered from
// one that was.
struct Natives {
    DateSelected dateSelected = nullptr;
    Cancelled dateCancelled = nullptr;
    TimeSelected timeSelected = nullptr;
    Cancelled timeCancelled = nullptr;
};

// Runs a callback on a thread of its own, as the Java side does.
template<typename Callback>
void runOnJavaThread(Callback callback)
{
    // join() blocks the calling thread without running its event loop. A queued signal emitted by
    // the callback is therefore still waiting when this returns, and the tests rely on that to
    // tell queued from direct delivery. It also keeps the locals that a callback captures by
    // reference alive for as long as it runs.
    std::thread thread(callback);
    thread.join();
}

// Notes where a signal was handled; QML calls it from its handlers.
class Probe : public QObject
{
    Q_OBJECT

public:
    // The thread is taken at the time of the call, so it tells where the handler ran and not where
    // the signal was emitted. Being invokable, it can be called from QML as well as connected to
    // directly.
    Q_INVOKABLE void record(bool accepted, const QDateTime &value)
    {
        thread = QThread::currentThread();
        this->accepted = accepted;
        this->value = value;
        ++calls;
    }

    QThread *thread = nullptr;
    bool accepted = false;
    QDateTime value;
    int calls = 0;
};

std::unique_ptr<QQmlEngine> makeEngine()
{
    auto engine = std::make_unique<QQmlEngine>();
    // Lets inline QML import the module from the build tree, without an installation.
    engine->addImportPath(QStringLiteral(VELMORA_QML_BUILD_DIR));
    return engine;
}

// Compiles inline QML and returns its root object, or null after printing the component's errors.
// The object doesn't need the component any more but does need the engine, so callers have to
// destroy it before the engine.
std::unique_ptr<QObject> create(QQmlEngine *engine, const QByteArray &source, const QVariantMap &properties = {})
{
    QQmlComponent component(engine);
    component.setData(source, QUrl(QStringLiteral("qrc:/test/inline.qml")));
    // Initial properties are set while the object is being made, which a required property needs;
    // setting it afterwards would come too late and creation would fail.
    std::unique_ptr<QObject> object(component.createWithInitialProperties(properties));
    if (!object)
        qWarning() << component.errorString();
    return object;
}
}

class AndroidIntegrationTest : public QObject
{
    Q_OBJECT

private:
    // Kept for the whole class, although the natives fetched from it are plain function pointers
    // and are called without it.
    FakeJni m_jni;
    Natives m_natives;

private Q_SLOTS:
    // Plays the part of the virtual machine loading the library: JNI_OnLoad registers the natives
    // with the fake, and they are then looked up by Java class and name. The other tests call
    // these pointers, so they exercise the very functions Java would reach.
    void initTestCase()
    {
        // On success JNI_OnLoad answers with the JNI version it needs.
        QCOMPARE(JNI_OnLoad(m_jni.vm(), nullptr), JNI_VERSION_1_4);
        const QByteArray date = QByteArrayLiteral("org/ovo/velmora/dateandtime/DatePicker");
        const QByteArray time = QByteArrayLiteral("org/ovo/velmora/dateandtime/TimePicker");
        m_natives.dateSelected = m_jni.function<DateSelected>(date, "dateSelected");
        m_natives.dateCancelled = m_jni.function<Cancelled>(date, "cancelled");
        m_natives.timeSelected = m_jni.function<TimeSelected>(time, "timeSelected");
        m_natives.timeCancelled = m_jni.function<Cancelled>(time, "cancelled");
        // Stops here if a name or class doesn't match, before a test calls a null pointer.
        QVERIFY(m_natives.dateSelected && m_natives.dateCancelled && m_natives.timeSelected && m_natives.timeCancelled);
    }

    void init() { failOnUnexpectedWarnings(); }

    // Declared first: in a run of the whole class the instance is created here, by a Java
    // callback, and must still belong to the GUI thread.
    void firstUseOnJavaThread()
    {
        AndroidIntegration *bridge = nullptr;
        runOnJavaThread([&bridge] { bridge = AndroidIntegration::instance(); });
        QVERIFY(bridge);
        // A QObject belongs to the thread that creates it, here one that has already ended. Left
        // there, the bridge would have no event loop to handle its queued events.
        QCOMPARE(bridge->thread(), QCoreApplication::instance()->thread());
        // An object with a parent can't be moved to another thread on its own.
        QCOMPARE(bridge->parent(), nullptr);
        QCOMPARE(AndroidIntegration::instance(), bridge);
    }

    void metaObject()
    {
        const QMetaObject &meta = AndroidIntegration::staticMetaObject;
        QCOMPARE(meta.className(), "VelmoraDateAndTime::AndroidIntegration");
        QCOMPARE(meta.superClass(), &QObject::staticMetaObject);
        // Equal counts mean that the class adds no property to those of QObject.
        QCOMPARE(meta.propertyCount(), meta.propertyOffset());

        const struct {
            const char *signature;
            QMetaMethod::MethodType type;
        } expected[] = {
            {"datePickerFinished(bool,QDateTime)", QMetaMethod::Signal},
            {"timePickerFinished(bool,QDateTime)", QMetaMethod::Signal},
            {"showDatePicker(qlonglong)", QMetaMethod::Method},
            {"showTimePicker(qlonglong)", QMetaMethod::Method},
        };
        // Counts the class's own methods only, so an added signal, slot or invokable fails here
        // until the table lists it. The loop compares in order: moc puts signals ahead of other
        // methods.
        QCOMPARE(meta.methodCount() - meta.methodOffset(), int(std::size(expected)));
        for (int i = 0; i < int(std::size(expected)); ++i) {
            const QMetaMethod method = meta.method(meta.methodOffset() + i);
            QCOMPARE(method.methodSignature(), QByteArray(expected[i].signature));
            QCOMPARE(method.methodType(), expected[i].type);
        }
        // Ties the C++ signal pointers to the names in the table: index 0 is the date picker and
        // index 1 the time picker.
        QCOMPARE(QMetaMethod::fromSignal(&AndroidIntegration::datePickerFinished).methodIndex() - meta.methodOffset(), 0);
        QCOMPARE(QMetaMethod::fromSignal(&AndroidIntegration::timePickerFinished).methodIndex() - meta.methodOffset(), 1);
    }

    void dateSelected_data()
    {
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("year");
        QTest::addColumn<bool>("valid");

        QTest::newRow("5 March 2026") << 5 << 3 << 2026 << true;
        QTest::newRow("leap day 2024") << 29 << 2 << 2024 << true;
        QTest::newRow("last day of 2026") << 31 << 12 << 2026 << true;
        // 2026 is no leap year, so this date fits the ranges of day and month and still doesn't
        // exist.
        QTest::newRow("29 February 2026") << 29 << 2 << 2026 << false;
        // Java's own months count from 0; a picker passing them through is caught here.
        QTest::newRow("month 0") << 5 << 0 << 2026 << false;
        QTest::newRow("month 13") << 5 << 13 << 2026 << false;
    }

    // A valid date arrives as accepted with the start of that local day. An invalid one still
    // sends the signal, once, as not accepted and with an invalid value, so a waiting receiver is
    // released either way.
    void dateSelected()
    {
        QFETCH(int, day);
        QFETCH(int, month);
        QFETCH(int, year);
        QFETCH(bool, valid);

        QSignalSpy finished(AndroidIntegration::instance(), &AndroidIntegration::datePickerFinished);
        QSignalSpy other(AndroidIntegration::instance(), &AndroidIntegration::timePickerFinished);
        // Announced before the call, since the warning comes during it. An expected message that
        // doesn't arrive fails the test, so this also demands the warning.
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The date picker reported an invalid date")));
        // Neither the environment nor the Java object is given, which shows that the native works
        // without both. The call runs on the test's own thread, so the spies have their result on
        // return.
        m_natives.dateSelected(nullptr, nullptr, day, month, year);

        QCOMPARE(finished.size(), 1);
        // The other picker's signal stays silent, which would expose two natives registered the
        // wrong way round.
        QCOMPARE(other.size(), 0);
        QCOMPARE(finished.at(0).at(0).toBool(), valid);
        const QDateTime date = finished.at(0).at(1).toDateTime();
        if (valid) {
            // Compared with startOfDay(), because in some time zones a day can begin later than
            // midnight when the clocks change.
            QCOMPARE(date, QDate(year, month, day).startOfDay());
            QCOMPARE(date.time(), QTime(0, 0));
            QCOMPARE(date.timeSpec(), Qt::LocalTime);
        } else {
            QVERIFY(!date.isValid());
        }
    }

    void timeSelected_data()
    {
        QTest::addColumn<int>("hour");
        QTest::addColumn<int>("minute");
        QTest::addColumn<bool>("valid");

        QTest::newRow("14:30") << 14 << 30 << true;
        QTest::newRow("midnight") << 0 << 0 << true;
        QTest::newRow("23:59") << 23 << 59 << true;
        // Hours run from 0 to 23, so 24:00 isn't taken as the next day's midnight.
        QTest::newRow("hour 24") << 24 << 0 << false;
        QTest::newRow("minute 60") << 12 << 60 << false;
        QTest::newRow("negative") << -1 << 30 << false;
    }

    void timeSelected()
    {
        QFETCH(int, hour);
        QFETCH(int, minute);
        QFETCH(bool, valid);

        QSignalSpy finished(AndroidIntegration::instance(), &AndroidIntegration::timePickerFinished);
        QSignalSpy other(AndroidIntegration::instance(), &AndroidIntegration::datePickerFinished);
        if (!valid)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^The time picker reported an invalid time")));
        // Either day may be today if the call straddles midnight.
        const QDate before = QDate::currentDate();
        m_natives.timeSelected(nullptr, nullptr, hour, minute);
        const QDate after = QDate::currentDate();

        QCOMPARE(finished.size(), 1);
        QCOMPARE(other.size(), 0);
        QCOMPARE(finished.at(0).at(0).toBool(), valid);
        const QDateTime time = finished.at(0).at(1).toDateTime();
        if (valid) {
            QVERIFY2(time.date() == before || time.date() == after, qPrintable(time.toString(Qt::ISODate)));
            // Seconds and milliseconds are zero, not left over from the current time whose day is
            // used.
            QCOMPARE(time.time(), QTime(hour, minute, 0, 0));
            QCOMPARE(time.timeSpec(), Qt::LocalTime);
        } else {
            QVERIFY(!time.isValid());
        }
    }

    void cancelled_data()
    {
        QTest::addColumn<bool>("datePicker");
        QTest::newRow("date picker") << true;
        QTest::newRow("time picker") << false;
    }

    // Cancelling sends the same signal as a choice does, with false and an invalid value, and
    // leaves the other picker's signal alone.
    void cancelled()
    {
        QFETCH(bool, datePicker);
        AndroidIntegration *bridge = AndroidIntegration::instance();
        QSignalSpy dateFinished(bridge, &AndroidIntegration::datePickerFinished);
        QSignalSpy timeFinished(bridge, &AndroidIntegration::timePickerFinished);

        (datePicker ? m_natives.dateCancelled : m_natives.timeCancelled)(nullptr, nullptr);

        QSignalSpy &finished = datePicker ? dateFinished : timeFinished;
        QCOMPARE(finished.size(), 1);
        QCOMPARE((datePicker ? timeFinished : dateFinished).size(), 0);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(!finished.at(0).at(1).toDateTime().isValid());
    }

    void deliveredToGuiThread()
    {
        Probe receiver;
        // An automatic connection decides at each emission. The emitting thread isn't the
        // receiver's, so the call is queued for the receiver's event loop.
        connect(AndroidIntegration::instance(), &AndroidIntegration::datePickerFinished, &receiver, &Probe::record);

        std::thread::id emitter;
        runOnJavaThread([this, &emitter] {
            emitter = std::this_thread::get_id();
            m_natives.dateSelected(nullptr, nullptr, 19, 12, 2026);
        });

        // Makes sure that the signal really came from a second thread; otherwise the checks below
        // would prove nothing about crossing over.
        QVERIFY(emitter != std::this_thread::get_id());
        // Queued: nothing ran while the Java thread emitted.
        QCOMPARE(receiver.calls, 0);
        // Runs the event loop until the queued call arrives, or fails after the timeout.
        QTRY_COMPARE(receiver.calls, 1);
        QCOMPARE(receiver.thread, QThread::currentThread());
        QCOMPARE(receiver.accepted, true);
        QCOMPARE(receiver.value, QDate(2026, 12, 19).startOfDay());
    }

    void reachesQmlHandler()
    {
        auto engine = makeEngine();
        Probe probe;
        auto listener = create(engine.get(),
                               "import QtQml\n"
                               "import org.ovo.velmora.dateandtime\n"
                               "Connections {\n"
                               "    required property QtObject probe\n"
                               "    target: AndroidIntegration\n"
                               "    function onTimePickerFinished(accepted, time) { probe.record(accepted, time) }\n"
                               "}\n",
                               {{QStringLiteral("probe"), QVariant::fromValue<QObject *>(&probe)}});
        // Null when the import fails or the required property isn't set.
        QVERIFY(listener);

        runOnJavaThread([this] { m_natives.timeSelected(nullptr, nullptr, 9, 45); });

        // The handler waits for the GUI thread's event loop as well; QML code run on the Java
        // thread would use the engine from the wrong thread.
        QCOMPARE(probe.calls, 0);
        QTRY_COMPARE(probe.calls, 1);
        QCOMPARE(probe.thread, QThread::currentThread());
        QCOMPARE(probe.accepted, true);
        QCOMPARE(probe.value.time(), QTime(9, 45));
    }

    void sharedByEngines()
    {
        const QByteArray source = "import QtQml\n"
                                  "import org.ovo.velmora.dateandtime\n"
                                  "QtObject { readonly property QtObject bridge: AndroidIntegration }\n";
        auto first = makeEngine();
        auto second = makeEngine();
        auto firstObject = create(first.get(), source);
        auto secondObject = create(second.get(), source);
        QVERIFY(firstObject && secondObject);

        // A QPointer turns null when its object is destroyed, so the later checks can tell a
        // living bridge from a dangling address.
        QPointer<QObject> bridge = firstObject->property("bridge").value<QObject *>();
        QCOMPARE(bridge.data(), AndroidIntegration::instance());
        QCOMPARE(secondObject->property("bridge").value<QObject *>(), AndroidIntegration::instance());
        // With C++ ownership the JavaScript engine doesn't delete the object, neither in garbage
        // collection nor when the engine goes away. Both engines hold the same instance, so the
        // first to end would otherwise take it from the second.
        QCOMPARE(QJSEngine::objectOwnership(AndroidIntegration::instance()), QJSEngine::CppOwnership);

        // The object goes before its engine. The bridge is then checked with the second engine
        // still alive, and once more after that one is gone.
        firstObject.reset();
        first.reset();
        QVERIFY(bridge);
        QCOMPARE(secondObject->property("bridge").value<QObject *>(), AndroidIntegration::instance());
        secondObject.reset();
        second.reset();
        QVERIFY(bridge);
    }

    void showPickerReportsCancelled_data()
    {
        QTest::addColumn<bool>("datePicker");
        QTest::newRow("date picker") << true;
        QTest::newRow("time picker") << false;
    }

    // Off Android nobody can answer, so the call ends as a cancelled pick, delivered later as
    // the platform's answer would be.
    void showPickerReportsCancelled()
    {
        QFETCH(bool, datePicker);
        AndroidIntegration *bridge = AndroidIntegration::instance();
        QSignalSpy dateFinished(bridge, &AndroidIntegration::datePickerFinished);
        QSignalSpy timeFinished(bridge, &AndroidIntegration::timePickerFinished);
        QSignalSpy &finished = datePicker ? dateFinished : timeFinished;

        const qlonglong now = QDateTime::currentMSecsSinceEpoch();
        if (datePicker) {
            // Has to come before the call, which may warn at once.
            QTest::ignoreMessage(QtWarningMsg, "The platform date picker exists only on Android.");
            bridge->showDatePicker(now);
        } else {
            QTest::ignoreMessage(QtWarningMsg, "The platform time picker exists only on Android.");
            bridge->showTimePicker(now);
        }

        // The spy would have counted a direct signal by now, so zero shows that the answer is put
        // off to the event loop. A caller can therefore finish its own work after the call before
        // the answer comes in.
        QCOMPARE(finished.size(), 0);
        QTRY_COMPARE(finished.size(), 1);
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QVERIFY(!finished.at(0).at(1).toDateTime().isValid());
        // Checked after the wait, to catch a late signal from the wrong picker too.
        QCOMPARE((datePicker ? timeFinished : dateFinished).size(), 0);
    }
};

QTEST_MAIN(AndroidIntegrationTest)
#include "tst_androidintegration.moc"
