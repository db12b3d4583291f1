#pragma once

#include "velmoradateandtime_export.h"

#include <QDateTime>
#include <QObject>

namespace VelmoraDateAndTime
{

// Opens the platform's own date and time pickers on Android and reports the user's choice.
//
// One instance per process, shared by every QML engine and owned by this library. The picker
// callbacks arrive on a Java thread and emit the signals there; receivers on the GUI thread
// get them queued.
class VELMORA_DATEANDTIME_EXPORT AndroidIntegration : public QObject
{
    Q_OBJECT

public:
    static AndroidIntegration *instance();

    // Milliseconds since the epoch. The result arrives later through the finished signals;
    // where no picker can be shown, a cancelled pick is reported.
    Q_INVOKABLE void showDatePicker(qlonglong initialDate);
    Q_INVOKABLE void showTimePicker(qlonglong initialTime);

Q_SIGNALS:
    // A valid date at the start of the picked day, local time, when accepted.
    void datePickerFinished(bool accepted, const QDateTime &date);
    // Today at the picked hour and minute, local time, when accepted.
    void timePickerFinished(bool accepted, const QDateTime &time);

private:
    AndroidIntegration();
    ~AndroidIntegration() override;
    Q_DISABLE_COPY_MOVE(AndroidIntegration)
};

}
