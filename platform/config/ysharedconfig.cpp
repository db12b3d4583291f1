/*
 * Shares configuration objects among callers in a thread, using a process-wide list guarded by a
 * mutex. openConfig() first asks openedShared() for a live match, and otherwise constructs and
 * lists a new object. The list holds bare pointers, not references, so the last Ptr still destroys
 * the object, whose destructor then takes its entry out.
 */
#include "ysharedconfig.h"

#include "yconfig_p.h"

#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>

namespace {

struct OpenConfig
{
    // Not counted as a reference. The destructor removes the entry under the mutex, so a listed
    // pointer can be examined while the mutex is held.
    YSharedConfig *config;
    QString name;
    YConfig::OpenFlags flags;
    QStandardPaths::StandardLocation type;
    Qt::HANDLE thread;
};

struct Registry
{
    QMutex mutex;
    QList<OpenConfig> configs;
};

Registry &registry()
{
    static Registry instance;
    return instance;
}

// The last Ptr may be going away in another thread right now: take a reference only while
// the count is still above zero.
bool tryReference(YSharedConfig *config)
{
    int count = config->ref.loadAcquire();
    while (count > 0) {
        // A failed exchange reloads count, so the loop retries with the current value: 2 becomes
        // 3, but a count that has dropped to 0 ends it.
        if (config->ref.testAndSetOrdered(count, count + 1, count))
            return true;
    }
    return false;
}

} // namespace

YSharedConfig::YSharedConfig(const QString &fileName, OpenFlags flags,
                             QStandardPaths::StandardLocation type)
    : YConfig(fileName, flags, type)
{
}

YSharedConfig::~YSharedConfig()
{
    Registry &configs = registry();
    QMutexLocker locker(&configs.mutex);
    // Matches by pointer, since a replacement with the same key may already be listed.
    configs.configs.removeIf([this](const OpenConfig &open) { return open.config == this; });
}

YSharedConfig::Ptr YConfigState::openedShared(const QString &name, YConfig::OpenFlags flags,
                                              QStandardPaths::StandardLocation type)
{
    const Qt::HANDLE thread = QThread::currentThreadId();
    Registry &configs = registry();
    QMutexLocker locker(&configs.mutex);
    for (const OpenConfig &open : std::as_const(configs.configs)) {
        if (open.thread == thread && open.flags == flags && open.type == type && open.name == name
            && tryReference(open.config)) {
            YSharedConfig::Ptr shared(open.config);
            // tryReference() added one and the Ptr another; drop the first, so that the count is
            // up by exactly one.
            open.config->ref.deref();
            return shared;
        }
    }
    return {};
}

YSharedConfig::Ptr YSharedConfig::openConfig(const QString &fileName, OpenFlags flags,
                                             QStandardPaths::StandardLocation type)
{
    // Resolved before the lookup, so that an empty name and the application's own file name share
    // an object.
    const QString name = fileName.isEmpty() ? YConfigNames::applicationFileName() : fileName;
    if (Ptr shared = YConfigState::openedShared(name, flags, type))
        return shared;
    Registry &configs = registry();

    // Read the files outside the lock; only this thread can open this entry.
    Ptr shared(new YSharedConfig(name, flags, type));
    QMutexLocker locker(&configs.mutex);
    configs.configs.append(OpenConfig{shared.data(), name, flags, type, QThread::currentThreadId()});
    return shared;
}
