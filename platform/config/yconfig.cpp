#include "yconfig.h"

#include "yconfig_p.h"
#include "yconfigfile_p.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace {

constexpr int LockTimeoutMs = 5000;
// At exit no later sync can take the changes: wait out any writer that is merely slow.
constexpr int FinalLockTimeoutMs = 30000;
// A writer writes its process id into the lock file right after creating it. A lock file whose
// owner still cannot be read after this long was left by a writer that died in between.
constexpr qint64 UnknownOwnerStaleMs = 3000;

struct Change
{
    std::optional<QString> text; // none: deleted
    bool persistent = true;
};

// Removes a lock file whose owner cannot be read once it is old enough: Qt alone would wait 30
// seconds for it. A lock that a live writer holds is never taken away (removeStaleLockFile()
// fails while its owner holds it).
bool removeIfOwnerUnknown(QLockFile &lock, const QString &lockPath)
{
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application))
        return false;
    const QFileInfo info(lockPath);
    const qint64 age = info.lastModified().msecsTo(QDateTime::currentDateTime());
    if (!info.exists() || qAbs(age) <= UnknownOwnerStaleMs || !lock.removeStaleLockFile())
        return false;
    qCInfo(lcConfig).noquote() << QStringLiteral("Removed %1, left behind by a writer that is gone").arg(lockPath);
    return true;
}

bool acquire(QLockFile &lock, const QString &lockPath, int timeoutMs)
{
    const QDeadlineTimer deadline(timeoutMs);
    while (true) {
        // One more try once the time is up, so that a stale lock seen late still gives way.
        const bool last = deadline.hasExpired();
        if (lock.tryLock(last ? 0 : int(qMin<qint64>(deadline.remainingTime(), 100))))
            return true;
        if (lock.error() == QLockFile::PermissionError || lock.error() == QLockFile::UnknownError)
            return false;
        if (removeIfOwnerUnknown(lock, lockPath))
            continue;
        if (last)
            return false;
    }
}

// One writable file: what it held when last read or written, this object's changes to it,
// and the read-only files of the same name beneath it.
struct FileLayer
{
    QString path;
    YConfigFile::Document disk;
    // Of the file `disk` was read from or written to; none when `disk` may not be what the
    // file holds.
    std::optional<YConfigFile::Stamp> stamp;
    QList<YConfigFile::Groups> fallbacks;
    QMap<QString, QMap<QString, Change>> changes;
    QMap<QString, bool> deletedGroups; // group -> persistent

    // A deletion hides what the writable file holds but not the fallbacks: deleting an entry
    // brings back the default.
    std::optional<QString> lookup(const QString &group, const QString &key) const
    {
        bool hideDisk = deletedGroups.contains(group);
        const auto groupChanges = changes.constFind(group);
        if (groupChanges != changes.cend()) {
            const auto change = groupChanges->constFind(key);
            if (change != groupChanges->cend()) {
                if (change->text)
                    return change->text;
                hideDisk = true;
            }
        }
        if (!hideDisk) {
            if (const auto found = find(disk.groups, group, key))
                return found;
        }
        for (const YConfigFile::Groups &fallback : fallbacks) {
            if (const auto found = find(fallback, group, key))
                return found;
        }
        return std::nullopt;
    }

    void collectKeys(const QString &group, QStringList &keys) const
    {
        keys += changes.value(group).keys();
        keys += disk.groups.value(group).keys();
        for (const YConfigFile::Groups &fallback : fallbacks)
            keys += fallback.value(group).keys();
    }

    void collectGroups(QStringList &groups) const
    {
        groups += changes.keys();
        groups += disk.groups.keys();
        for (const YConfigFile::Groups &fallback : fallbacks)
            groups += fallback.keys();
    }

    bool hasPersistentChanges() const
    {
        for (bool persistent : deletedGroups) {
            if (persistent)
                return true;
        }
        for (const auto &group : changes) {
            for (const Change &change : group) {
                if (change.persistent)
                    return true;
            }
        }
        return false;
    }

    void applyPersistentChanges(YConfigFile::Document &document) const
    {
        YConfigFile::Groups &groups = document.groups;
        for (auto deleted = deletedGroups.cbegin(); deleted != deletedGroups.cend(); ++deleted) {
            if (!deleted.value())
                continue;
            groups.remove(deleted.key());
            // The group's own unread lines go with it; a rejected header's lines are no
            // group's and stay.
            const auto unread = document.unread.find(deleted.key());
            if (unread != document.unread.end()) {
                unread->notes.clear();
                if (unread->isEmpty())
                    document.unread.erase(unread);
            }
        }
        for (auto group = changes.cbegin(); group != changes.cend(); ++group) {
            for (auto change = group->cbegin(); change != group->cend(); ++change) {
                if (!change->persistent)
                    continue;
                if (change->text) {
                    groups[group.key()].insert(change.key(), *change->text);
                    continue;
                }
                const auto entries = groups.find(group.key());
                if (entries == groups.end())
                    continue;
                entries->remove(change.key());
                if (entries->isEmpty())
                    groups.erase(entries);
            }
        }
    }

    void dropPersistentChanges()
    {
        deletedGroups.removeIf([](const auto &deleted) { return deleted.value(); });
        for (auto &group : changes)
            group.removeIf([](const auto &change) { return change.value().persistent; });
        changes.removeIf([](const auto &group) { return group.value().isEmpty(); });
    }

    void read()
    {
        disk = YConfigFile::Document();
        stamp.reset();
        if (path.isEmpty())
            return;
        YConfigFile::ReadResult result = YConfigFile::read(path);
        switch (result.status) {
        case YConfigFile::ReadResult::Read:
            disk = std::move(result.document);
            stamp = result.stamp;
            break;
        case YConfigFile::ReadResult::Missing:
            break;
        case YConfigFile::ReadResult::Unreadable:
        case YConfigFile::ReadResult::NotRegular:
            qCWarning(lcConfig).noquote()
                << QStringLiteral("Cannot read %1: %2; it is not replaced until it can be read").arg(path, result.error);
            break;
        }
    }

    // Merges into the file as it is now, so that entries someone else wrote since it was
    // read survive; the lock keeps another writer from doing the same at the same time. A
    // file that cannot be read whole is never replaced: what it holds would be lost.
    bool write(int lockTimeoutMs)
    {
        if (path.isEmpty()) {
            qCWarning(lcConfig) << "Cannot save the configuration: it has no file";
            return false;
        }
        const QString directory = QFileInfo(path).absolutePath();
        if (!QDir().mkpath(directory)) {
            qCWarning(lcConfig).noquote() << "Cannot save" << path << ": cannot create the directory"
                                          << directory;
            return false;
        }
        const QString lockPath = path + QStringLiteral(".lock");
        QLockFile lock(lockPath);
        if (!acquire(lock, lockPath, lockTimeoutMs)) {
            qCWarning(lcConfig).noquote() << "Cannot save" << path << ": cannot lock it";
            return false;
        }

        YConfigFile::Document merged;
        const std::optional<YConfigFile::Stamp> current = YConfigFile::stampOf(path);
        if (stamp && current && *stamp == *current) {
            // Nobody has touched the file since: what it holds is in memory already.
            merged = std::move(disk);
        } else {
            YConfigFile::ReadResult result = YConfigFile::read(path);
            if (result.status == YConfigFile::ReadResult::Unreadable
                || result.status == YConfigFile::ReadResult::NotRegular) {
                qCWarning(lcConfig).noquote()
                    << QStringLiteral("Cannot save %1: %2; it is left as it is").arg(path, result.error);
                return false;
            }
            merged = std::move(result.document);
        }
        // From here `disk` holds the merged entries whatever happens; while the changes are
        // pending they are read from the changes anyway.
        stamp.reset();
        applyPersistentChanges(merged);

        QSaveFile file(path);
        bool ok = file.open(QIODevice::WriteOnly);
        if (ok) {
            file.write(YConfigFile::serialize(merged));
            ok = file.commit();
        }
        disk = std::move(merged);
        if (!ok) {
            qCWarning(lcConfig).noquote() << "Cannot save" << path << ":" << file.errorString();
            return false;
        }
        // Still under the lock, so no other writer of this library can have come in between.
        stamp = YConfigFile::stampOf(path);
        dropPersistentChanges();
        return true;
    }

    static std::optional<QString> find(const YConfigFile::Groups &groups, const QString &group,
                                       const QString &key)
    {
        const auto entries = groups.constFind(group);
        if (entries == groups.cend())
            return std::nullopt;
        const auto entry = entries->constFind(key);
        if (entry == entries->cend())
            return std::nullopt;
        return *entry;
    }
};

QStringList sortedUnique(QStringList list)
{
    list.sort();
    list.removeDuplicates();
    return list;
}

} // namespace

namespace YConfigNames {

QString applicationFileName()
{
    QString name = QCoreApplication::applicationName();
    if (name.isEmpty())
        name = QFileInfo(QFile::symLinkTarget(QStringLiteral("/proc/self/exe"))).fileName();
    if (name.isEmpty())
        name = QStringLiteral("velmora");
    // The name is a file name, never a path.
    name.replace(u'/', u'_');
    return name + QStringLiteral("rc");
}

} // namespace YConfigNames

class YConfigPrivate
{
public:
    QString name;
    QString relativeName; // empty for an absolute name
    YConfig::OpenFlags flags;
    QStandardPaths::StandardLocation type = QStandardPaths::GenericConfigLocation;
    FileLayer main;
    FileLayer globals;

    bool includesGlobals() const { return flags.testFlag(YConfig::IncludeGlobals); }

    QList<YConfigFile::Groups> readFallbacks(const QString &fileName) const
    {
        QList<YConfigFile::Groups> fallbacks;
        const QString writable = QStandardPaths::writableLocation(type);
        const QStringList locations = QStandardPaths::standardLocations(type);
        for (const QString &location : locations) {
            if (location == writable)
                continue;
            const QString path = location + u'/' + fileName;
            YConfigFile::ReadResult result = YConfigFile::read(path);
            if (result.status == YConfigFile::ReadResult::Read) {
                fallbacks.append(std::move(result.document.groups));
            } else if (result.status != YConfigFile::ReadResult::Missing) {
                qCWarning(lcConfig).noquote() << QStringLiteral("Cannot read %1: %2").arg(path, result.error);
            }
        }
        return fallbacks;
    }

    void parse()
    {
        const bool cascade = flags.testFlag(YConfig::CascadeConfig);
        main.read();
        main.fallbacks = cascade && !relativeName.isEmpty() ? readFallbacks(relativeName)
                                                            : QList<YConfigFile::Groups>();
        if (includesGlobals()) {
            globals.read();
            globals.fallbacks = cascade ? readFallbacks(YConfig::globalsFileName())
                                        : QList<YConfigFile::Groups>();
        }
    }

    bool sync(int lockTimeoutMs)
    {
        bool ok = true;
        if (main.hasPersistentChanges())
            ok = main.write(lockTimeoutMs);
        if (globals.hasPersistentChanges())
            ok = globals.write(lockTimeoutMs) && ok;
        return ok;
    }
};

YConfig::YConfig(const QString &fileName, OpenFlags flags, QStandardPaths::StandardLocation type)
    : d(std::make_unique<YConfigPrivate>())
{
    d->name = fileName.isEmpty() ? YConfigNames::applicationFileName() : fileName;
    d->flags = flags;
    d->type = type;

    const QString location = QStandardPaths::writableLocation(type);
    if (QDir::isAbsolutePath(d->name)) {
        d->main.path = QDir::cleanPath(d->name);
    } else {
        const QString relative = QDir::cleanPath(d->name);
        if (relative == u".." || relative.startsWith(QStringLiteral("../"))) {
            qCWarning(lcConfig) << "Configuration name" << d->name
                                << "leaves its location; it is kept in memory only";
        } else if (location.isEmpty()) {
            qCWarning(lcConfig) << "No writable location for" << d->name
                                << "; it is kept in memory only";
        } else {
            d->relativeName = relative;
            d->main.path = location + u'/' + relative;
        }
    }
    if (!location.isEmpty())
        d->globals.path = location + u'/' + globalsFileName();
    d->parse();
}

YConfig::~YConfig()
{
    if (isDirty())
        d->sync(FinalLockTimeoutMs);
}

QString YConfig::name() const
{
    return d->name;
}

YConfig::OpenFlags YConfig::openFlags() const
{
    return d->flags;
}

QStandardPaths::StandardLocation YConfig::location() const
{
    return d->type;
}

QString YConfig::filePath() const
{
    return d->main.path;
}

QString YConfig::globalsFileName()
{
    return QStringLiteral("velmoraglobals");
}

bool YConfig::sync()
{
    return d->sync(LockTimeoutMs);
}

bool YConfig::isDirty() const
{
    return d->main.hasPersistentChanges() || d->globals.hasPersistentChanges();
}

QStringList YConfig::groupList() const
{
    QStringList candidates;
    d->main.collectGroups(candidates);
    if (d->includesGlobals())
        d->globals.collectGroups(candidates);
    QStringList groups;
    for (const QString &group : sortedUnique(candidates)) {
        if (hasGroup(group))
            groups.append(group);
    }
    return groups;
}

void YConfig::reparseConfiguration()
{
    d->parse();
}

std::optional<QString> YConfig::entryText(const QString &group, const QString &key) const
{
    if (auto text = d->main.lookup(group, key))
        return text;
    if (d->includesGlobals())
        return d->globals.lookup(group, key);
    return std::nullopt;
}

void YConfig::setEntryText(const QString &group, const QString &key,
                           const std::optional<QString> &text, WriteConfigFlags flags)
{
    const bool persistent = flags.testFlag(Persistent);
    if (!flags.testFlag(Global)) {
        d->main.changes[group].insert(key, Change{text, persistent});
        return;
    }
    d->globals.changes[group].insert(key, Change{text, persistent});
    // The application's own entry would hide the global one from this object's reads.
    if (d->includesGlobals() || !text)
        d->main.changes[group].insert(key, Change{std::nullopt, persistent});
}

void YConfig::deleteGroupEntries(const QString &group, WriteConfigFlags flags)
{
    const bool persistent = flags.testFlag(Persistent);
    const auto remove = [&](FileLayer &layer) {
        layer.changes.remove(group);
        layer.deletedGroups[group] = layer.deletedGroups.value(group) || persistent;
    };
    remove(d->main);
    if (flags.testFlag(Global))
        remove(d->globals);
}

QStringList YConfig::keysOfGroup(const QString &group) const
{
    QStringList candidates;
    d->main.collectKeys(group, candidates);
    if (d->includesGlobals())
        d->globals.collectKeys(group, candidates);
    QStringList keys;
    for (const QString &key : sortedUnique(candidates)) {
        if (entryText(group, key))
            keys.append(key);
    }
    return keys;
}
