#pragma once

#include "yconfig.h"

#include <QExplicitlySharedDataPointer>
#include <QSharedData>

// A YConfig shared by everything in a thread that opens the same file the same way, so that
// they see each other's unsynced changes.
class YCONFIG_EXPORT YSharedConfig : public YConfig, public QSharedData
{
public:
    using Ptr = QExplicitlySharedDataPointer<YSharedConfig>;

    // The same object for the same (fileName, flags, type) in a thread while any Ptr to it is
    // alive; an empty fileName is the application's own file.
    static Ptr openConfig(const QString &fileName = QString(), OpenFlags flags = FullConfig,
                          QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);

    ~YSharedConfig() override;

private:
    YSharedConfig(const QString &fileName, OpenFlags flags, QStandardPaths::StandardLocation type);
};
