#pragma once

#include "ysharedconfig.h"

#include <QSharedDataPointer>
#include <QString>
#include <QStringList>

class YConfigGroupPrivate;

// A named group of entries in a configuration. Keys are QString or UTF-8. A write is seen by
// later reads through any group of the same configuration at once, and reaches the file on
// the configuration's sync(). Booleans are stored as "true" or "false"; reading also accepts
// 1/0, yes/no and on/off. A default-constructed group is invalid: it reads the defaults and
// ignores writes, with a warning. Copies are cheap: they share their data.
class YCONFIG_EXPORT YConfigGroup
{
public:
    using WriteConfigFlags = YConfigBase::WriteConfigFlags;

    YConfigGroup();
    // The configuration must outlive the group.
    YConfigGroup(YConfigBase *config, const QString &group);
    // Keeps the shared configuration alive.
    YConfigGroup(const YSharedConfig::Ptr &config, const QString &group);
    YConfigGroup(const YConfigGroup &other);
    YConfigGroup(YConfigGroup &&other) noexcept;
    YConfigGroup &operator=(const YConfigGroup &other);
    YConfigGroup &operator=(YConfigGroup &&other) noexcept;
    ~YConfigGroup();
    void swap(YConfigGroup &other) noexcept { d.swap(other.d); }

    bool isValid() const;
    QString name() const;
    YConfigBase *config() const;

    // Whether the group holds at least one entry, on disk or written in memory.
    bool exists() const;
    QStringList keyList() const;
    bool hasKey(const QString &key) const;
    bool hasKey(const char *key) const;

    QString readEntry(const QString &key, const QString &defaultValue) const;
    QString readEntry(const char *key, const QString &defaultValue) const;
    QString readEntry(const QString &key, const char *defaultValue) const;
    QString readEntry(const char *key, const char *defaultValue) const;
    bool readEntry(const QString &key, bool defaultValue) const;
    bool readEntry(const char *key, bool defaultValue) const;
    int readEntry(const QString &key, int defaultValue) const;
    int readEntry(const char *key, int defaultValue) const;
    QStringList readEntry(const QString &key, const QStringList &defaultValue) const;
    QStringList readEntry(const char *key, const QStringList &defaultValue) const;

    void writeEntry(const QString &key, const QString &value, WriteConfigFlags flags = YConfigBase::Normal);
    void writeEntry(const char *key, const QString &value, WriteConfigFlags flags = YConfigBase::Normal);
    void writeEntry(const QString &key, const char *value, WriteConfigFlags flags = YConfigBase::Normal);
    void writeEntry(const char *key, const char *value, WriteConfigFlags flags = YConfigBase::Normal);
    void writeEntry(const QString &key, bool value, WriteConfigFlags flags = YConfigBase::Normal);
    void writeEntry(const char *key, bool value, WriteConfigFlags flags = YConfigBase::Normal);
    void writeEntry(const QString &key, int value, WriteConfigFlags flags = YConfigBase::Normal);
    void writeEntry(const char *key, int value, WriteConfigFlags flags = YConfigBase::Normal);
    void writeEntry(const QString &key, const QStringList &value, WriteConfigFlags flags = YConfigBase::Normal);
    void writeEntry(const char *key, const QStringList &value, WriteConfigFlags flags = YConfigBase::Normal);

    void deleteEntry(const QString &key, WriteConfigFlags flags = YConfigBase::Normal);
    void deleteEntry(const char *key, WriteConfigFlags flags = YConfigBase::Normal);
    void deleteGroup(WriteConfigFlags flags = YConfigBase::Normal);

    // The configuration's sync().
    bool sync();

private:
    std::optional<QString> text(const QString &key) const;
    void write(const QString &key, const std::optional<QString> &text, WriteConfigFlags flags);

    // Null for an invalid group, moved-from ones included.
    QSharedDataPointer<YConfigGroupPrivate> d;
};
