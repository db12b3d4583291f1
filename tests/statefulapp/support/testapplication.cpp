/*
 * Turns the string-based calls of QML tests into calls on the C++ test application, and reports
 * triggered actions of both collections through one signal. Shortcuts cross this border as
 * portable text, so "Ctrl+K" reads the same on all platforms.
 */
#include "testapplication.h"

#include <tavinoroactioncollection.h>
#include <yconfig.h>
#include <yconfiggroup.h>

#include <QCoreApplication>

namespace {
QList<QKeySequence> sequences(const QStringList &texts)
{
    QList<QKeySequence> list;
    for (const QString &text : texts)
        list.append(QKeySequence::fromString(text, QKeySequence::PortableText));
    return list;
}
} // namespace

TestApplication::TestApplication(QObject *parent)
    : StatefulTestApplication(parent)
{
    connect(mainCollection(), &TavinoroActionCollection::actionTriggered, this,
            [this](QAction *action) { Q_EMIT triggered(action->objectName()); });
}

TestApplication::~TestApplication() = default;

QAction *TestApplication::addTestAction(const QString &name, const QString &text, const QStringList &shortcuts,
                                        bool second)
{
    // The second collection is made on the first request and connected just then; connecting again
    // on later calls would emit triggered() more than once per action.
    if (second && !m_second) {
        m_second = addCollection(QStringLiteral("Second"));
        connect(m_second, &TavinoroActionCollection::actionTriggered, this,
                [this](QAction *action) { Q_EMIT triggered(action->objectName()); });
    }
    // A null collection makes the base class use the main one.
    return StatefulTestApplication::addTestAction(name, text, sequences(shortcuts), second ? m_second : nullptr);
}

QStringList TestApplication::shortcutsOf(const QString &name)
{
    QStringList texts;
    // An unknown name gives an empty list, the same as an action without shortcuts.
    if (QAction *found = action(name)) {
        const QList<QKeySequence> shortcuts = found->shortcuts();
        for (const QKeySequence &shortcut : shortcuts)
            texts.append(shortcut.toString(QKeySequence::PortableText));
    }
    return texts;
}

void TestApplication::setShortcutsOf(const QString &name, const QStringList &shortcuts)
{
    if (QAction *found = action(name))
        found->setShortcuts(sequences(shortcuts));
}

QString TestApplication::storedShortcuts(const QString &name) const
{
    // A new configuration object reads the file itself, not the action's current shortcuts.
    YConfig config(QCoreApplication::applicationName() + QStringLiteral("rc"), YConfig::SimpleConfig);
    return YConfigGroup(&config, QStringLiteral("Shortcuts")).readEntry(name, QString());
}
