#pragma once

#include "ysharedconfig.h"

#include <QString>

// Not installed.
namespace YConfigNames {
// The application's own file: its name followed by "rc".
QString applicationFileName();
}

// What the library's own code asks of a YConfig beyond its API.
class YConfigState
{
public:
    // Whether a YConfig of the same name and flags made now would read just what `config` read
    // when it was made or last re-read: the same files, each unchanged since as far as its stamp
    // tells, none changed too shortly before the read for its stamp to tell, none unreadable.
    // False once `config` has written a file.
    static bool isUpToDate(const YConfig &config);
    // The shared configuration YSharedConfig::openConfig() would give this thread now for
    // that file, opened the same way, if there is one; null rather than opening it.
    static YSharedConfig::Ptr openedShared(const QString &name, YConfig::OpenFlags flags,
                                           QStandardPaths::StandardLocation type);
};
