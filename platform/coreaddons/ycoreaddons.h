#pragma once

#include "ycoreaddons_export.h"

#include <QString>

namespace YCoreAddons
{
// The version of the maker's frameworks this library stands in for: the project's version,
// such as "1.0.0".
YCOREADDONS_EXPORT QString versionString();
}
