/*
 * Gives the stateful tests a direct look at the configuration file, plus helpers for debug output
 * and shortcut lists. Reads open a new YConfig on the file, so they show what was written there
 * and not what an object under test still holds in memory.
 */
#pragma once

#include "configtestsupport.h"

#include <yconfig.h>
#include <yconfiggroup.h>

#include <QAction>
#include <QCoreApplication>
#include <QKeySequence>
#include <QList>
#include <QLoggingCategory>
#include <QMetaType>
#include <QString>

#include <optional>

Q_DECLARE_METATYPE(std::optional<QString>)

namespace StatefulTest {

inline QString applicationFileName()
{
    return QCoreApplication::applicationName() + QStringLiteral("rc");
}

// What the file holds now, read by a configuration object of its own.
inline std::optional<QString> storedEntry(const QString &group, const QString &key,
                                          const QString &fileName = applicationFileName())
{
    YConfig config(fileName, YConfig::SimpleConfig);
    const YConfigGroup entries(&config, group);
    // Tells a missing entry, nullopt, from one stored as an empty string.
    if (!entries.hasKey(key))
        return std::nullopt;
    return entries.readEntry(key, QString());
}

inline QStringList storedKeys(const QString &group, const QString &fileName = applicationFileName())
{
    YConfig config(fileName, YConfig::SimpleConfig);
    QStringList keys = YConfigGroup(&config, group).keyList();
    // Sorted, so a test can compare with a fixed list whatever order the group reports.
    keys.sort();
    return keys;
}

inline void enableDebugMessages(bool enable)
{
    // setFilterRules() replaces the rules of an earlier call, so switching back and forth doesn't
    // pile them up.
    QLoggingCategory::setFilterRules(enable ? QStringLiteral("org.ovo.velmora.statefulapp.debug=true")
                                            : QString());
}

inline QList<QKeySequence> keys(std::initializer_list<QKeyCombination> combinations)
{
    QList<QKeySequence> sequences;
    for (const QKeyCombination &combination : combinations)
        sequences.append(QKeySequence(combination));
    return sequences;
}

} // namespace StatefulTest
