#include "yauthorized.h"

#include "yconfig_p.h"
#include "yconfiggroup.h"
#include "ysharedconfig.h"

#include <memory>

namespace YAuthorized {

QString actionRestrictionsGroup()
{
    return QStringLiteral("Action Restrictions");
}

bool authorizeAction(const QString &action)
{
    if (action.isEmpty())
        return true;
    // What the application has open is what it sees, its unsaved changes included.
    const QString name = YConfigNames::applicationFileName();
    constexpr auto flags = YConfig::FullConfig;
    constexpr auto location = QStandardPaths::GenericConfigLocation;
    if (const YSharedConfig::Ptr open = YConfigState::openedShared(name, flags, location))
        return YConfigGroup(open, actionRestrictionsGroup()).readEntry(action, true);

    // Otherwise the files as they are now. An application asks once per action it makes, often
    // thousands of times at start: the files are read again only once one has changed.
    thread_local std::unique_ptr<YConfig> files;
    if (!files || files->name() != name || !YConfigState::isUpToDate(*files))
        files = std::make_unique<YConfig>(name, flags, location);
    return YConfigGroup(files.get(), actionRestrictionsGroup()).readEntry(action, true);
}

} // namespace YAuthorized
