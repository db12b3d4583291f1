#include "yconfig.h"

#include "yconfig_p.h"
#include "yconfigfile_p.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>

namespace {

constexpr int LockTimeoutMs = 5000;

struct Change
{
    std::optional<QString> text; // none: deleted
    bool persistent = true;
};

// One writable file: what it held when last read, this object's changes to it, and the
// read-only files of the same name beneath it.
struct FileLayer
{
    QString path;
    YConfigFile::Groups disk;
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
            if (const auto found = find(disk, group, key))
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
        keys += disk.value(group).keys();
        for (const YConfigFile::Groups &fallback : fallbacks)
            keys += fallback.value(group).keys();
    }

    void collectGroups(QStringList &groups) const
    {
        groups += changes.keys();
        groups += disk.keys();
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

    void applyPersistentChanges(YConfigFile::Groups &groups) const
    {
        for (auto deleted = deletedGroups.cbegin(); deleted != deletedGroups.cend(); ++deleted) {
            if (deleted.value())
                groups.remove(deleted.key());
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

    // Merges into the file as it is now, so that entries someone else wrote since it was
    // read survive; the lock keeps another writer from doing the same at the same time.
    bool write()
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
        QLockFile lock(path + QStringLiteral(".lock"));
        if (!lock.tryLock(LockTimeoutMs)) {
            qCWarning(lcConfig).noquote() << "Cannot save" << path << ": cannot lock it";
            return false;
        }

        YConfigFile::Groups merged = YConfigFile::read(path);
        applyPersistentChanges(merged);

        QSaveFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            qCWarning(lcConfig).noquote() << "Cannot save" << path << ":" << file.errorString();
            return false;
        }
        file.write(YConfigFile::serialize(merged));
        if (!file.commit()) {
            qCWarning(lcConfig).noquote() << "Cannot save" << path << ":" << file.errorString();
            return false;
        }
        disk = merged;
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
            if (QFileInfo::exists(path))
                fallbacks.append(YConfigFile::read(path));
        }
        return fallbacks;
    }

    void parse()
    {
        const bool cascade = flags.testFlag(YConfig::CascadeConfig);
        main.disk = main.path.isEmpty() ? YConfigFile::Groups() : YConfigFile::read(main.path);
        main.fallbacks = cascade && !relativeName.isEmpty() ? readFallbacks(relativeName)
                                                            : QList<YConfigFile::Groups>();
        if (includesGlobals()) {
            globals.disk = globals.path.isEmpty() ? YConfigFile::Groups() : YConfigFile::read(globals.path);
            globals.fallbacks = cascade ? readFallbacks(YConfig::globalsFileName())
                                        : QList<YConfigFile::Groups>();
        }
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
        sync();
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
    bool ok = true;
    if (d->main.hasPersistentChanges())
        ok = d->main.write();
    if (d->globals.hasPersistentChanges())
        ok = d->globals.write() && ok;
    return ok;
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
