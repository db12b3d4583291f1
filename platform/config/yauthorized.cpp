#include "yauthorized.h"

#include "yconfiggroup.h"
#include "ysharedconfig.h"

namespace YAuthorized {

QString actionRestrictionsGroup()
{
    return QStringLiteral("Action Restrictions");
}

bool authorizeAction(const QString &action)
{
    if (action.isEmpty())
        return true;
    const YConfigGroup restrictions(YSharedConfig::openConfig(), actionRestrictionsGroup());
    return restrictions.readEntry(action, true);
}

} // namespace YAuthorized
