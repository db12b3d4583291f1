#pragma once

#include <QLoggingCategory>

// The components module's one category.
Q_DECLARE_LOGGING_CATEGORY(VELMORA_COMPONENTS)
