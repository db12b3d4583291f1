#pragma once

#include "velmorastatefulapp_export.h"

#include <QAction>
#include <QKeySequence>
#include <QList>
#include <QObject>
#include <QString>

#include <memory>

class QActionGroup;
class YConfigGroup;
class TavinoroActionCollectionPrivate;

// The named actions of an application, in the order they were registered, with their
// default shortcuts and the user's own, which readSettings() and writeSettings() keep in the
// configuration group configGroup ("Shortcuts" unless set).
//
// A collection does not own its actions: registering neither reparents nor deletes them, and
// an action that is deleted leaves the collection by itself. Only removeAction() and clear()
// delete actions, whoever their parent is; do not call them for actions that something else
// deletes.
//
// An action's default shortcuts and whether the user may change its shortcuts are kept on the
// action itself (the properties "defaultShortcuts" and "isShortcutConfigurable"), so they
// follow it into every collection.
class VELMORASTATEFULAPP_EXPORT TavinoroActionCollection : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString configGroup READ configGroup WRITE setConfigGroup NOTIFY configGroupChanged FINAL)
    Q_PROPERTY(bool configIsGlobal READ configIsGlobal WRITE setConfigGlobal NOTIFY configIsGlobalChanged FINAL)

public:
    explicit TavinoroActionCollection(QObject *parent = nullptr, const QString &name = QString());
    ~TavinoroActionCollection() override;

    // Every collection alive in the process, in order of creation. GUI thread only.
    static QList<TavinoroActionCollection *> allCollections();

    // The action registered under `name`; null for an empty or unknown name.
    Q_INVOKABLE QAction *action(const QString &name) const;
    // The action at `index` in registration order; null outside 0 .. count() - 1.
    QAction *action(int index) const;

    // Registers `action` under `name`, or under its objectName when `name` is empty, or as
    // "unnamed-<address>" when both are empty; the action's objectName becomes that name. An
    // action registered before moves to the end under the new name; one registered before
    // under the same name leaves the collection. An action whose name YAuthorized refuses is
    // registered disabled, hidden and with its signals blocked. Returns `action`.
    Q_INVOKABLE QAction *addAction(const QString &name, QAction *action);
    // addAction() with each action's objectName.
    void addActions(const QList<QAction *> &actions);

    QList<QAction *> actions() const;
    int count() const;
    bool isEmpty() const;
    QList<QAction *> actionsWithoutGroup() const;
    // Each action group of the registered actions once.
    QList<QActionGroup *> actionGroups() const;

    // Unregisters `action` without deleting it; null when it was not registered.
    QAction *takeAction(QAction *action);
    // Unregisters and deletes `action`.
    void removeAction(QAction *action);
    // Deletes every registered action.
    void clear();

    // An empty name stores QCoreApplication::applicationName().
    void setComponentName(const QString &componentName);
    QString componentName() const;
    void setComponentDisplayName(const QString &displayName);
    // The display name set, else the application's display name, else its name.
    QString componentDisplayName() const;

    QString configGroup() const;
    void setConfigGroup(const QString &group);
    bool configIsGlobal() const;
    void setConfigGlobal(bool global);

    // Gives every configurable action the shortcuts stored for it in `group` (by default
    // configGroup of the application's configuration), or its defaults when nothing is
    // stored. Does nothing when the group does not exist. A stored "none" means no shortcut.
    void readSettings(YConfigGroup *group = nullptr);
    // Stores the shortcuts of `action` (by default every registered action) that differ from
    // the defaults, all of them with `writeAll`, and removes the entries of those that equal
    // the defaults; an empty list is stored as "none". Actions without a name are skipped.
    void writeSettings(YConfigGroup *group = nullptr, bool writeAll = false, QAction *action = nullptr) const;

    static QKeySequence defaultShortcut(QAction *action);
    static QList<QKeySequence> defaultShortcuts(QAction *action);
    static void setDefaultShortcut(QAction *action, const QKeySequence &shortcut);
    // Makes `shortcuts` both the action's current and its default shortcuts.
    Q_INVOKABLE static void setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts);
    static bool isShortcutsConfigurable(QAction *action);
    static void setShortcutsConfigurable(QAction *action, bool configurable);

Q_SIGNALS:
    void inserted(QAction *action);
    void changed();
    // Emitted only once something is connected to them: the actions' signals are forwarded
    // from then on.
    void actionHovered(QAction *action);
    void actionTriggered(QAction *action);
    void configGroupChanged();
    void configIsGlobalChanged();

protected Q_SLOTS:
    virtual void slotActionTriggered();

private Q_SLOTS:
    void slotActionHovered();

protected:
    void connectNotify(const QMetaMethod &signal) override;

private:
    friend class TavinoroActionCollectionPrivate;
    std::unique_ptr<TavinoroActionCollectionPrivate> d;
};
