#pragma once

// The core add-ons' one logging category, "org.ovo.coreaddons". Not installed.

#include <QLoggingCategory>

Q_DECLARE_LOGGING_CATEGORY(lcCoreAddons)
