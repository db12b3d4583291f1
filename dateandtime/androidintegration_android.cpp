#include "androidintegration_p.h"

#include <QCoreApplication>
#include <QtCore/qcoreapplication_platform.h>
#include <QJniEnvironment>
#include <QJniObject>

namespace VelmoraDateAndTime
{

namespace
{
const char kDatePickerClass[] = "org/ovo/velmora/dateandtime/DatePicker";
const char kTimePickerClass[] = "org/ovo/velmora/dateandtime/TimePicker";

// Builds the application's picker with the activity and the initial value and shows it.
// Returns false when no dialog could be opened, so the caller reports the pick as cancelled.
bool showPicker(const char *className, qlonglong initialValue)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    const QJniObject context = QNativeInterface::QAndroidApplication::context();
    const jobject activity = context.object();
#else
    const jobject activity = QNativeInterface::QAndroidApplication::context();
#endif

    QJniEnvironment env;
    QJniObject picker(className, "(Landroid/app/Activity;J)V", activity, jlong(initialValue));
    if (env.checkAndClearExceptions() || !picker.isValid()) {
        qCWarning(lcAndroidIntegration, "Cannot create %s; the application's Android package must carry it.", className);
        return false;
    }

    jclass pickerClass = env.findClass(className);
    jmethodID show = pickerClass ? env.findMethod(pickerClass, "doShow", "()V") : nullptr;
    if (!show) {
        env.checkAndClearExceptions();
        qCWarning(lcAndroidIntegration, "%s has no method doShow().", className);
        return false;
    }
    env->CallVoidMethod(picker.object(), show);
    // Clears the exception and describes it in the log.
    if (env.checkAndClearExceptions()) {
        qCWarning(lcAndroidIntegration, "Showing %s failed.", className);
        return false;
    }
    return true;
}
}

void AndroidIntegration::showDatePicker(qlonglong initialDate)
{
    if (!showPicker(kDatePickerClass, initialDate))
        reportCancelledLater(this, Picker::Date);
}

void AndroidIntegration::showTimePicker(qlonglong initialTime)
{
    if (!showPicker(kTimePickerClass, initialTime))
        reportCancelledLater(this, Picker::Time);
}

}
