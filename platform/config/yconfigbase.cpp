/*
 * Answers questions about groups through the virtual functions: a group exists once keysOfGroup()
 * lists a key.
 */
#include "yconfigbase.h"

#include "yconfiggroup.h"

YConfigBase::YConfigBase() = default;

YConfigBase::~YConfigBase() = default;

bool YConfigBase::hasGroup(const QString &group) const
{
    return !keysOfGroup(group).isEmpty();
}

YConfigGroup YConfigBase::group(const QString &name)
{
    return YConfigGroup(this, name);
}
