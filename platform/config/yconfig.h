#pragma once

#include "yconfigbase.h"

#include <QMetaType>
#include <QStandardPaths>

#include <memory>

class YConfigPrivate;

// Configuration kept in an INI file, <QStandardPaths::writableLocation(type)>/<name>. Entries
// written with YConfigBase::Global go to "velmoraglobals" in the same place. Changes collect in
// memory until sync() (or the destructor) merges them into the file as it is on disk then, so
// entries this object did not touch survive, whoever wrote them. Reads look at the
// application's file, then (CascadeConfig) the read-only files beneath it, then
// (IncludeGlobals) the globals; so there a Global write also removes the application's own
// entry of that key, which would hide it, and a Global delete removes both. A file that is
// there but cannot be read whole, or that is not a regular file, is never replaced: sync()
// fails and the changes stay pending. Lines of a file that the reader cannot read are kept as
// they stand. Not thread-safe: use one object per thread.
class YCONFIG_EXPORT YConfig : public YConfigBase
{
public:
    enum OpenFlag {
        SimpleConfig = 0x00,
        // Reads fall back to the globals file.
        IncludeGlobals = 0x01,
        // Reads fall back to the files of the same name in the other, read-only,
        // QStandardPaths::standardLocations(type).
        CascadeConfig = 0x02,
        FullConfig = IncludeGlobals | CascadeConfig,
    };
    Q_DECLARE_FLAGS(OpenFlags, OpenFlag)

    // An empty fileName is the application's own file, QCoreApplication::applicationName()
    // followed by "rc". A relative fileName may not leave the location; an absolute one is
    // used as it is.
    explicit YConfig(const QString &fileName = QString(), OpenFlags flags = FullConfig,
                     QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation);
    // Syncs what is still pending, waiting for another writer longer than sync() does.
    ~YConfig() override;

    QString name() const;
    OpenFlags openFlags() const;
    QStandardPaths::StandardLocation location() const;
    // Where sync() writes; empty when there is nowhere to write.
    QString filePath() const;

    bool sync() override;
    // Whether sync() has persistent changes to write.
    bool isDirty() const;
    QStringList groupList() const override;
    // Reads the files again; the changes not yet synced still apply on top.
    void reparseConfiguration();

    static QString globalsFileName();

protected:
    std::optional<QString> entryText(const QString &group, const QString &key) const override;
    void setEntryText(const QString &group, const QString &key,
                      const std::optional<QString> &text, WriteConfigFlags flags) override;
    void deleteGroupEntries(const QString &group, WriteConfigFlags flags) override;
    QStringList keysOfGroup(const QString &group) const override;

private:
    std::unique_ptr<YConfigPrivate> d;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(YConfig::OpenFlags)

// So that a Q_PROPERTY(YConfig *...) works without YConfig being a QObject.
Q_DECLARE_OPAQUE_POINTER(YConfig *)
Q_DECLARE_METATYPE(YConfig *)
