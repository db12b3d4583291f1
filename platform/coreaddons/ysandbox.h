#pragma once

#include "ycoreaddons_export.h"

// Whether the application runs inside a sandbox of a Linux packaging format. Asked anew at
// each call, so a test changes the answer with the environment:
// - Flatpak: the variable FLATPAK_ID is set (Flatpak sets it in every sandbox), or the file
//   /.flatpak-info exists;
// - Snap: the variable SNAP is set (snapd sets it for every confined application).
namespace YSandbox
{
YCOREADDONS_EXPORT bool isFlatpak();
YCOREADDONS_EXPORT bool isSnap();
}
