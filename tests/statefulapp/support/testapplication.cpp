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
    : AbstractTavinoroApplication(parent)
{
    // The main collection has no parent of its own here: it goes with the application.
    mainCollection()->setParent(this);
    connect(mainCollection(), &TavinoroActionCollection::actionTriggered, this,
            [this](QAction *action) { Q_EMIT triggered(action->objectName()); });
}

TestApplication::~TestApplication() = default;

QList<TavinoroActionCollection *> TestApplication::actionCollections() const
{
    QList<TavinoroActionCollection *> collections = AbstractTavinoroApplication::actionCollections();
    if (m_second)
        collections.append(m_second);
    return collections;
}

QString TestApplication::mainDisplayName() const
{
    return mainCollection()->componentDisplayName();
}

void TestApplication::setMainDisplayName(const QString &name)
{
    mainCollection()->setComponentDisplayName(name);
    Q_EMIT mainDisplayNameChanged();
}

QAction *TestApplication::addTestAction(const QString &name, const QString &text, const QStringList &shortcuts,
                                        bool second)
{
    TavinoroActionCollection *collection = mainCollection();
    if (second) {
        if (!m_second) {
            m_second = new TavinoroActionCollection(this, QStringLiteral("second"));
            m_second->setComponentDisplayName(QStringLiteral("Second"));
            connect(m_second, &TavinoroActionCollection::actionTriggered, this,
                    [this](QAction *action) { Q_EMIT triggered(action->objectName()); });
        }
        collection = m_second;
    }
    auto *action = new QAction(text, collection);
    TavinoroActionCollection::setDefaultShortcuts(action, sequences(shortcuts));
    return collection->addAction(name, action);
}

QStringList TestApplication::shortcutsOf(const QString &name)
{
    QStringList texts;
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
    YConfig config(QCoreApplication::applicationName() + QStringLiteral("rc"), YConfig::SimpleConfig);
    return YConfigGroup(&config, QStringLiteral("Shortcuts")).readEntry(name, QString());
}
