#pragma once

#include <QLoggingCategory>

// Debug messages are off unless the logging rules turn them on; info and above are on.
Q_DECLARE_LOGGING_CATEGORY(VELMORA_STATEFULAPP)
