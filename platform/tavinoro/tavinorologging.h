#pragma once

#include <QLoggingCategory>

// The framework's one logging category, "org.ovo.tavinoro".
Q_DECLARE_LOGGING_CATEGORY(lcTavinoro)
