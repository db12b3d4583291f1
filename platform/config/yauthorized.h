#pragma once

#include "yconfig_export.h"

#include <QString>

// Restrictions on what the user may do. Everything is allowed unless the application's
// configuration says otherwise: an entry "<action name>=false" in the group
// "Action Restrictions" (of the user's file or, for a whole site, of a read-only file of the
// same name beneath it) refuses that action. A convenience for administrators and tests, not
// a lock: whoever can write the user's file can lift it.
namespace YAuthorized {

// The group that holds the restrictions of named actions.
YCONFIG_EXPORT QString actionRestrictionsGroup();

// Whether the action called `action` may be used. An empty name is always allowed.
YCONFIG_EXPORT bool authorizeAction(const QString &action);

} // namespace YAuthorized
