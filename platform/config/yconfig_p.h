#pragma once

#include <QString>

// Not installed.
namespace YConfigNames {
// The application's own file: its name followed by "rc".
QString applicationFileName();
}
