#include "androidintegration_p.h"

// Platforms without the Android pickers: the form rows open the module's own popups there,
// so a call here is a caller's mistake. It is reported, and the pick ends as cancelled so that
// nobody waits for an answer.

namespace VelmoraDateAndTime
{

void AndroidIntegration::showDatePicker(qlonglong)
{
    qCWarning(lcAndroidIntegration, "The platform date picker exists only on Android.");
    reportCancelledLater(this, Picker::Date);
}

void AndroidIntegration::showTimePicker(qlonglong)
{
    qCWarning(lcAndroidIntegration, "The platform time picker exists only on Android.");
    reportCancelledLater(this, Picker::Time);
}

}
