#pragma once

#include "androidintegration.h"

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcAndroidIntegration)

namespace VelmoraDateAndTime
{

enum class Picker {
    Date,
    Time,
};

// Reports a pick that never reached the user as cancelled, once the caller has returned to
// the event loop, as a real picker's answer would arrive.
void reportCancelledLater(AndroidIntegration *bridge, Picker picker);

}
