#pragma once

#include <QLoggingCategory>

// The implementation module's one category.
Q_DECLARE_LOGGING_CATEGORY(VELMORA_IMPL)
