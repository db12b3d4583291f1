#pragma once

#include <abstracttavinoroapplication.h>
#include <tavinoroactioncollection.h>

#include <QAction>
#include <QList>
#include <QString>

// An application object with no standard actions and as many collections as a test makes.
class StatefulTestApplication : public AbstractTavinoroApplication
{
public:
    explicit StatefulTestApplication(QObject *parent = nullptr)
        : AbstractTavinoroApplication(parent)
    {
        // No parent was given, so the main collection has none: it goes with the application.
        mainCollection()->setParent(this);
    }

    QList<TavinoroActionCollection *> actionCollections() const override
    {
        return QList<TavinoroActionCollection *>{mainCollection()} + extraCollections;
    }

    TavinoroActionCollection *addCollection(const QString &displayName)
    {
        auto *collection = new TavinoroActionCollection(this, displayName);
        collection->setComponentDisplayName(displayName);
        extraCollections.append(collection);
        return collection;
    }

    // A new action, registered in `collection` (the main one by default), with `shortcuts` as
    // its defaults and current shortcuts.
    QAction *addTestAction(const QString &name, const QString &text, const QList<QKeySequence> &shortcuts = {},
                           TavinoroActionCollection *collection = nullptr)
    {
        if (!collection)
            collection = mainCollection();
        auto *action = new QAction(text, collection);
        TavinoroActionCollection::setDefaultShortcuts(action, shortcuts);
        return collection->addAction(name, action);
    }

    QList<TavinoroActionCollection *> extraCollections;
};
