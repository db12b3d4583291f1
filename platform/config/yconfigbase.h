#pragma once

#include "yconfig_export.h"

#include <QFlags>
#include <QString>
#include <QStringList>

#include <optional>

class YConfigGroup;

// A store of groups of entries. YConfigGroup reads and writes it; YConfig keeps it in files.
class YCONFIG_EXPORT YConfigBase
{
public:
    enum WriteConfigFlag {
        // Written by sync(); without it the entry lives in memory only.
        Persistent = 0x01,
        // Written to the file shared by every application rather than the application's own.
        Global = 0x02,
        Normal = Persistent,
    };
    Q_DECLARE_FLAGS(WriteConfigFlags, WriteConfigFlag)

    virtual ~YConfigBase();

    // Writes the pending persistent changes. False, with a warning, when they cannot be
    // written; they then stay pending for the next call.
    virtual bool sync() = 0;

    // The groups that hold at least one entry.
    virtual QStringList groupList() const = 0;
    bool hasGroup(const QString &group) const;

    YConfigGroup group(const QString &name);

protected:
    YConfigBase();

    // The interface of YConfigGroup. Values travel in their escaped form, the text the file
    // holds, so that each reader decodes the type it asks for.
    virtual std::optional<QString> entryText(const QString &group, const QString &key) const = 0;
    // std::nullopt deletes the entry.
    virtual void setEntryText(const QString &group, const QString &key,
                              const std::optional<QString> &text, WriteConfigFlags flags) = 0;
    virtual void deleteGroupEntries(const QString &group, WriteConfigFlags flags) = 0;
    virtual QStringList keysOfGroup(const QString &group) const = 0;

private:
    Q_DISABLE_COPY(YConfigBase)
    friend class YConfigGroup;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(YConfigBase::WriteConfigFlags)
