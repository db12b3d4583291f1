/*
 * Receives the Java pickers' answers through JNI and turns them into signals of one process-wide
 * object. JNI_OnLoad() registers the native functions on both picker classes; from then on a
 * callback checks the values it gets, converts them to a QDateTime and emits the matching finished
 * signal on the calling thread. Invalid values and cancellations both come out as not accepted,
 * with a null QDateTime. A pick whose dialog never opened goes through reportCancelledLater() and
 * ends in the same signals.
 */
#include "androidintegration_p.h"

#include <QCoreApplication>
#include <QThread>

#include <iterator>

#include <jni.h>

Q_LOGGING_CATEGORY(lcAndroidIntegration, "org.ovo.velmora.dateandtime")

namespace VelmoraDateAndTime
{

AndroidIntegration::AndroidIntegration()
{
    // QML delivers cross-thread signals to the sender's thread; keep it the GUI thread even
    // when a Java callback is the first to ask for the instance.
    if (QCoreApplication *application = QCoreApplication::instance())
        moveToThread(application->thread());
}

AndroidIntegration::~AndroidIntegration() = default;

AndroidIntegration *AndroidIntegration::instance()
{
    // C++ lets one thread construct a function-local static while others wait, so the GUI thread
    // and a Java callback get the same object even if both ask first.
    static AndroidIntegration bridge;
    return &bridge;
}

void reportCancelledLater(AndroidIntegration *bridge, Picker picker)
{
    // Queued even when called on the bridge's own thread, so the signal cannot arrive before the
    // call that asked for the picker has returned.
    QMetaObject::invokeMethod(
        bridge,
        [bridge, picker] {
            if (picker == Picker::Date)
                Q_EMIT bridge->datePickerFinished(false, QDateTime());
            else
                Q_EMIT bridge->timePickerFinished(false, QDateTime());
        },
        Qt::QueuedConnection);
}

}

using VelmoraDateAndTime::AndroidIntegration;

namespace
{
const char kDatePickerClass[] = "org/ovo/velmora/dateandtime/DatePicker";
const char kTimePickerClass[] = "org/ovo/velmora/dateandtime/TimePicker";

void dateSelected(JNIEnv *, jobject, jint day, jint month, jint year)
{
    AndroidIntegration *bridge = AndroidIntegration::instance();
    // The month goes in unshifted, so the Java side must send 1 for January. Day 31 of month 2
    // makes an invalid date and ends as cancelled below.
    const QDate date(year, month, day);
    // A date outside the calendar is no choice the caller could store.
    if (!date.isValid()) {
        qCWarning(lcAndroidIntegration, "The date picker reported an invalid date: day %d, month %d, year %d",
                  int(day), int(month), int(year));
        Q_EMIT bridge->datePickerFinished(false, QDateTime());
        return;
    }
    // startOfDay() instead of a fixed 00:00, because in some time zones a clock change skips
    // midnight.
    Q_EMIT bridge->datePickerFinished(true, date.startOfDay());
}

void dateCancelled(JNIEnv *, jobject)
{
    Q_EMIT AndroidIntegration::instance()->datePickerFinished(false, QDateTime());
}

void timeSelected(JNIEnv *, jobject, jint hour, jint minute)
{
    AndroidIntegration *bridge = AndroidIntegration::instance();
    if (!QTime::isValid(hour, minute, 0)) {
        qCWarning(lcAndroidIntegration, "The time picker reported an invalid time: hour %d, minute %d",
                  int(hour), int(minute));
        Q_EMIT bridge->timePickerFinished(false, QDateTime());
        return;
    }
    Q_EMIT bridge->timePickerFinished(true, QDateTime(QDate::currentDate(), QTime(hour, minute, 0, 0)));
}

void timeCancelled(JNIEnv *, jobject)
{
    Q_EMIT AndroidIntegration::instance()->timePickerFinished(false, QDateTime());
}

// The JNI headers of some platforms declare these fields without const.
JNINativeMethod nativeMethod(const char *name, const char *signature, void *function)
{
    return JNINativeMethod{const_cast<char *>(name), const_cast<char *>(signature), function};
}

bool registerOn(JNIEnv *env, const char *className, const JNINativeMethod *methods, jint count)
{
    jclass pickerClass = env->FindClass(className);
    if (!pickerClass)
        return false;
    const jint result = env->RegisterNatives(pickerClass, methods, count);
    env->DeleteLocalRef(pickerClass);
    return result >= 0;
}

jint registerNatives(JavaVM *vm)
{
    JNIEnv *env = nullptr;
    if (vm->GetEnv(reinterpret_cast<void **>(&env), JNI_VERSION_1_4) != JNI_OK || !env) {
        qCWarning(lcAndroidIntegration, "Failed to get JNI environment.");
        return JNI_ERR;
    }

    // Names and signatures must match the native methods the Java classes declare: "(III)V" takes
    // three ints, here day, month and year in that order, and returns nothing.
    const JNINativeMethod dateMethods[] = {
        nativeMethod("dateSelected", "(III)V", reinterpret_cast<void *>(&dateSelected)),
        nativeMethod("cancelled", "()V", reinterpret_cast<void *>(&dateCancelled)),
    };
    const JNINativeMethod timeMethods[] = {
        nativeMethod("timeSelected", "(II)V", reinterpret_cast<void *>(&timeSelected)),
        nativeMethod("cancelled", "()V", reinterpret_cast<void *>(&timeCancelled)),
    };
    if (!registerOn(env, kDatePickerClass, dateMethods, jint(std::size(dateMethods)))
        || !registerOn(env, kTimePickerClass, timeMethods, jint(std::size(timeMethods)))) {
        qCWarning(lcAndroidIntegration, "Failed to register native functions.");
        return JNI_ERR;
    }
    // The VM expects JNI_OnLoad() to return the JNI version the library needs; JNI_ERR makes the
    // load fail.
    return JNI_VERSION_1_4;
}
}

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM *vm, void *)
{
    // Registration happens once per process; a later load reports how that one went, so a
    // failed registration is never reported as success.
    static const jint result = registerNatives(vm);
    return result;
}
