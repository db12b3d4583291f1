/*
 * Registers actions by name and in order, and loads and stores their shortcuts. addAction() is the
 * way in; takeAction() and an action's destroyed() are the ways out, and they keep the name map
 * and the list in step. The defaults live on the actions themselves as a dynamic property: set
 * them before readSettings(), which falls back to them, and before writeSettings(), which stores
 * what differs. Hover and trigger signals are forwarded once somebody connects to the collection's
 * own.
 */
#include "tavinoroactioncollection.h"

#include "statefulapplogging.h"

#include <yauthorized.h>
#include <yconfiggroup.h>
#include <ysharedconfig.h>

#include <QAction>
#include <QActionGroup>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMap>
#include <QMetaMethod>
#include <QPointer>
#include <QVariant>

#include <algorithm>

namespace {
// Dynamic properties, so that the values stay with an action that moves to another collection.
const char *const DefaultShortcutsProperty = "defaultShortcuts";
// ShortcutsModel watches for this name and must spell it the same.
const char *const ConfigurableProperty = "isShortcutConfigurable";
// Must match the start of the name that addAction() makes up, or writeSettings() would store it.
const QString UnnamedPrefix = QStringLiteral("unnamed-");
// What an empty list is stored as, so that a cleared shortcut is told from an absent entry.
const QString NoShortcut = QStringLiteral("none");

// Plain list, no lock: collections live on the GUI thread.
QList<QPointer<TavinoroActionCollection>> &liveCollections()
{
    static QList<QPointer<TavinoroActionCollection>> collections;
    return collections;
}

// "none" and anything else Qt cannot read give no shortcut, never an invisible
// Qt::Key_unknown that would count as one.
QList<QKeySequence> parseShortcuts(const QString &entry)
{
    QList<QKeySequence> shortcuts;
    if (entry == NoShortcut)
        return shortcuts;
    // "Ctrl+C; Ctrl+Ins" gives two sequences. An unreadable part is dropped below and the readable
    // ones stay.
    const QList<QKeySequence> parsed = QKeySequence::listFromString(entry);
    for (const QKeySequence &sequence : parsed) {
        if (!sequence.isEmpty() && sequence[0].key() != Qt::Key_unknown)
            shortcuts.append(sequence);
    }
    return shortcuts;
}
} // namespace

class TavinoroActionCollectionPrivate
{
public:
    explicit TavinoroActionCollectionPrivate(TavinoroActionCollection *q)
        : q(q)
    {
    }

    TavinoroActionCollection *const q;
    QString componentName;
    QString componentDisplayName;
    // Guarded: an action is out of reach the moment its deletion starts.
    QMap<QString, QPointer<QAction>> actionByName;
    // In registration order, which the index of action(int) follows; holds the same actions as the
    // map.
    QList<QPointer<QAction>> actions;
    QString configGroup = QStringLiteral("Shortcuts");
    bool configIsGlobal = false;
    // Raised by connectNotify() at the first listener and left up, even when the listener goes.
    bool connectTriggered = false;
    bool connectHovered = false;

    qsizetype indexOf(const QAction *action) const
    {
        for (qsizetype i = 0; i < actions.size(); ++i) {
            if (actions.at(i).data() == action)
                return i;
        }
        return -1;
    }

    void removeAt(qsizetype index)
    {
        // Read before the entry goes. The map is then searched by value, since the action's object
        // name may have changed after it was registered.
        const QAction *action = actions.at(index).data();
        actions.removeAt(index);
        for (auto it = actionByName.begin(); it != actionByName.end(); ++it) {
            if (it.value().data() == action) {
                actionByName.erase(it);
                // One entry is enough: addAction() unlists an action before giving it another
                // name.
                break;
            }
        }
    }

    bool unlist(const QAction *action)
    {
        const qsizetype index = indexOf(action);
        if (index < 0)
            return false;
        removeAt(index);
        return true;
    }

    // By the time destroyed() arrives the guards of the dying action read null.
    bool unlistDestroyed()
    {
        const auto isGone = [](const QPointer<QAction> &action) { return action.isNull(); };
        const bool listed = std::any_of(actions.cbegin(), actions.cend(), isGone);
        if (!listed)
            return false;
        actions.removeIf(isGone);
        actionByName.removeIf([](const auto &entry) { return entry.value().isNull(); });
        return true;
    }

    // Unique connections make a second call add nothing, as when an action is added again under
    // another name.
    void connectForwarding(QAction *action) const
    {
        if (connectHovered)
            QObject::connect(action, &QAction::hovered, q, &TavinoroActionCollection::slotActionHovered,
                             Qt::UniqueConnection);
        if (connectTriggered)
            QObject::connect(action, &QAction::triggered, q, &TavinoroActionCollection::slotActionTriggered,
                             Qt::UniqueConnection);
    }

    YConfigGroup defaultGroup() const
    {
        // Made at each call, so a changed configGroup applies from the next read or write; entries
        // in the old group stay there.
        return YConfigGroup(YSharedConfig::openConfig(), configGroup);
    }
};

TavinoroActionCollection::TavinoroActionCollection(QObject *parent, const QString &name)
    : QObject(parent)
    , d(std::make_unique<TavinoroActionCollectionPrivate>(this))
{
    setObjectName(name);
    liveCollections().append(this);
}

TavinoroActionCollection::~TavinoroActionCollection()
{
    liveCollections().removeIf([this](const QPointer<TavinoroActionCollection> &collection) {
        // This object's own guard is not yet null in its destructor, hence the second test.
        return collection.isNull() || collection.data() == this;
    });
}

QList<TavinoroActionCollection *> TavinoroActionCollection::allCollections()
{
    QList<TavinoroActionCollection *> collections;
    for (const QPointer<TavinoroActionCollection> &collection : std::as_const(liveCollections())) {
        if (collection)
            collections.append(collection.data());
    }
    return collections;
}

QAction *TavinoroActionCollection::action(const QString &name) const
{
    if (name.isEmpty())
        return nullptr;
    return d->actionByName.value(name).data();
}

QAction *TavinoroActionCollection::action(int index) const
{
    if (index < 0 || index >= d->actions.size())
        return nullptr;
    return d->actions.at(index).data();
}

QAction *TavinoroActionCollection::addAction(const QString &name, QAction *action)
{
    if (!action)
        return nullptr;

    // The name is the argument, else the object name, else one made from the address. The object
    // name is kept equal to the key.
    const QString objectName = action->objectName();
    QString actionName = name;
    if (!actionName.isEmpty()) {
        if (!objectName.isEmpty() && objectName != actionName)
            qCDebug(VELMORA_STATEFULAPP).noquote()
                << QStringLiteral("Registering action ") + objectName + QStringLiteral(" under new name ") + actionName;
        action->setObjectName(actionName);
    } else {
        actionName = objectName;
    }
    if (actionName.isEmpty()) {
        // Unique among living actions but different from run to run, so it is no use as a settings
        // key; writeSettings() skips it.
        actionName = QString::asprintf("unnamed-%p", static_cast<void *>(action));
        action->setObjectName(actionName);
    }

    const auto registered = d->actionByName.constFind(actionName);
    // Already in place under this name: no signal, no new position.
    if (registered != d->actionByName.cend() && registered.value().data() == action)
        return action;

    // A forbidden action is still registered, so that lookups find it, but it is disabled, hidden
    // and mute.
    if (!YAuthorized::authorizeAction(actionName)) {
        action->setEnabled(false);
        action->setVisible(false);
        action->blockSignals(true);
    }

    // The action that held the name is let go, not deleted, and changed() is emitted for it.
    if (QAction *previous = this->action(actionName))
        takeAction(previous);

    // Registered before under another name: it moves, without a signal of its own, and keeps
    // the connections it has.
    const bool wasListed = d->unlist(action);

    // A renamed action goes to the end of the list.
    d->actionByName.insert(actionName, action);
    d->actions.append(action);

    // A lambda cannot be a unique connection, so a moved action, which still has its connection,
    // is left out.
    if (!wasListed) {
        connect(action, &QObject::destroyed, this, [this] {
            if (d->unlistDestroyed())
                Q_EMIT changed();
        });
    }
    d->connectForwarding(action);

    Q_EMIT inserted(action);
    Q_EMIT changed();
    return action;
}

void TavinoroActionCollection::addActions(const QList<QAction *> &actions)
{
    for (QAction *action : actions) {
        if (action)
            addAction(action->objectName(), action);
    }
}

QList<QAction *> TavinoroActionCollection::actions() const
{
    QList<QAction *> actions;
    actions.reserve(d->actions.size());
    for (const QPointer<QAction> &action : std::as_const(d->actions)) {
        if (action)
            actions.append(action.data());
    }
    return actions;
}

int TavinoroActionCollection::count() const
{
    return int(d->actions.size());
}

bool TavinoroActionCollection::isEmpty() const
{
    return d->actions.isEmpty();
}

QList<QAction *> TavinoroActionCollection::actionsWithoutGroup() const
{
    QList<QAction *> ungrouped;
    for (const QPointer<QAction> &action : std::as_const(d->actions)) {
        if (action && !action->actionGroup())
            ungrouped.append(action.data());
    }
    return ungrouped;
}

QList<QActionGroup *> TavinoroActionCollection::actionGroups() const
{
    QList<QActionGroup *> groups;
    for (const QPointer<QAction> &action : std::as_const(d->actions)) {
        QActionGroup *group = action ? action->actionGroup() : nullptr;
        // Groups come in the order of their first action.
        if (group && !groups.contains(group))
            groups.append(group);
    }
    return groups;
}

QAction *TavinoroActionCollection::takeAction(QAction *action)
{
    if (!action || !d->unlist(action))
        return nullptr;
    // Cuts the destroyed() handler and the forwarding together. Ownership is left as it was; the
    // caller decides about deletion.
    disconnect(action, nullptr, this, nullptr);
    Q_EMIT changed();
    return action;
}

void TavinoroActionCollection::removeAction(QAction *action)
{
    // An action that is not registered here gives null and so is not deleted.
    delete takeAction(action);
}

void TavinoroActionCollection::clear()
{
    // Listeners of changed() during the loop already find no action by name.
    d->actionByName.clear();
    // Each deletion unlists its action through destroyed(), which also emits changed().
    const QList<QPointer<QAction>> actions = d->actions;
    // Walks a copy, since each deletion shrinks d->actions. An action deleted along with an
    // earlier one reads null, and deleting null does nothing.
    for (const QPointer<QAction> &action : actions)
        delete action.data();
    d->actions.clear();
}

void TavinoroActionCollection::setComponentName(const QString &componentName)
{
    // Copied now: a later change of the application's name is not followed.
    d->componentName = componentName.isEmpty() ? QCoreApplication::applicationName() : componentName;
}

QString TavinoroActionCollection::componentName() const
{
    return d->componentName;
}

void TavinoroActionCollection::setComponentDisplayName(const QString &displayName)
{
    d->componentDisplayName = displayName;
}

QString TavinoroActionCollection::componentDisplayName() const
{
    // Looked up at each call: the name set here, then the application's display name, then its
    // plain name.
    if (!d->componentDisplayName.isEmpty())
        return d->componentDisplayName;
    const QString applicationDisplayName = QGuiApplication::applicationDisplayName();
    if (!applicationDisplayName.isEmpty())
        return applicationDisplayName;
    return QCoreApplication::applicationName();
}

QString TavinoroActionCollection::configGroup() const
{
    return d->configGroup;
}

void TavinoroActionCollection::setConfigGroup(const QString &group)
{
    if (d->configGroup == group)
        return;
    d->configGroup = group;
    Q_EMIT configGroupChanged();
}

bool TavinoroActionCollection::configIsGlobal() const
{
    return d->configIsGlobal;
}

void TavinoroActionCollection::setConfigGlobal(bool global)
{
    if (d->configIsGlobal == global)
        return;
    d->configIsGlobal = global;
    Q_EMIT configIsGlobalChanged();
}

void TavinoroActionCollection::readSettings(YConfigGroup *group)
{
    YConfigGroup defaultGroup;
    if (!group) {
        defaultGroup = d->defaultGroup();
        group = &defaultGroup;
    }
    // With no group stored, shortcuts stay as they are, even ones that differ from the defaults.
    if (!group->exists())
        return;

    for (auto it = d->actionByName.cbegin(); it != d->actionByName.cend(); ++it) {
        QAction *action = it.value().data();
        if (!action || !isShortcutsConfigurable(action))
            continue;
        const QString entry = group->readEntry(it.key(), QString());
        // With default Ctrl+Q: no entry gives Ctrl+Q, "none" gives no shortcut, "Ctrl+W" gives
        // Ctrl+W. Unsaved edits are overwritten. An entry with nothing readable clears the
        // shortcuts instead of bringing back the defaults.
        action->setShortcuts(entry.isEmpty() ? defaultShortcuts(action) : parseShortcuts(entry));
    }
}

void TavinoroActionCollection::writeSettings(YConfigGroup *group, bool writeAll, QAction *action) const
{
    YConfigGroup defaultGroup;
    if (!group) {
        defaultGroup = d->defaultGroup();
        group = &defaultGroup;
    }

    YConfigBase::WriteConfigFlags flags = YConfigBase::Persistent;
    if (d->configIsGlobal)
        flags |= YConfigBase::Global;

    for (auto it = d->actionByName.cbegin(); it != d->actionByName.cend(); ++it) {
        QAction *registered = it.value().data();
        if (!registered || (action && registered != action))
            continue;
        const QString &name = it.key();
        if (name.startsWith(UnnamedPrefix)) {
            qCCritical(VELMORA_STATEFULAPP).noquote()
                << QStringLiteral("Skipped saving Shortcut for action without name ") + registered->text() + QLatin1Char('!');
            continue;
        }
        if (!isShortcutsConfigurable(registered))
            continue;

        // "none" is not empty, so a stored cleared shortcut counts as an entry.
        const bool exists = !group->readEntry(name, QString()).isEmpty();
        const QList<QKeySequence> shortcuts = registered->shortcuts();
        // Order counts: the same two sequences swapped are a difference, since the first is the
        // primary.
        const bool sameAsDefault = shortcuts == defaultShortcuts(registered);
        // With default Ctrl+Q: Ctrl+W is written; Ctrl+Q again deletes an entry left from before,
        // which would otherwise bring Ctrl+W back at the next read.
        if (writeAll || !sameAsDefault) {
            // A cleared list gives an empty text, which readSettings() would take for an absent
            // entry and answer with the defaults.
            QString value = QKeySequence::listToString(shortcuts);
            if (value.isEmpty())
                value = NoShortcut;
            qCDebug(VELMORA_STATEFULAPP).noquote() << QStringLiteral("\twriting ") + name + QStringLiteral(" = ") + value;
            group->writeEntry(name, value, flags);
        } else if (exists) {
            qCDebug(VELMORA_STATEFULAPP).noquote() << QStringLiteral("\tremoving ") + name + QStringLiteral(" because == default");
            group->deleteEntry(name, flags);
        }
    }
    group->sync();
}

QKeySequence TavinoroActionCollection::defaultShortcut(QAction *action)
{
    const QList<QKeySequence> shortcuts = defaultShortcuts(action);
    return shortcuts.isEmpty() ? QKeySequence() : shortcuts.first();
}

QList<QKeySequence> TavinoroActionCollection::defaultShortcuts(QAction *action)
{
    if (!action)
        return {};
    // A property that was not set gives an empty list.
    return action->property(DefaultShortcutsProperty).value<QList<QKeySequence>>();
}

void TavinoroActionCollection::setDefaultShortcut(QAction *action, const QKeySequence &shortcut)
{
    setDefaultShortcuts(action, {shortcut});
}

void TavinoroActionCollection::setDefaultShortcuts(QAction *action, const QList<QKeySequence> &shortcuts)
{
    if (!action)
        return;
    // Also makes them the current shortcuts, so a call after readSettings() replaces what was
    // loaded, until the next read.
    action->setShortcuts(shortcuts);
    action->setProperty(DefaultShortcutsProperty, QVariant::fromValue(shortcuts));
}

bool TavinoroActionCollection::isShortcutsConfigurable(QAction *action)
{
    if (!action)
        return false;
    const QVariant configurable = action->property(ConfigurableProperty);
    // Configurable unless told otherwise.
    return configurable.isValid() ? configurable.toBool() : true;
}

void TavinoroActionCollection::setShortcutsConfigurable(QAction *action, bool configurable)
{
    // The event that setProperty() sends makes a watching ShortcutsModel refresh.
    if (action)
        action->setProperty(ConfigurableProperty, configurable);
}

void TavinoroActionCollection::slotActionTriggered()
{
    // sender() gives the action; it is null when the slot is called outside a signal, and nothing
    // is emitted then.
    if (auto *action = qobject_cast<QAction *>(sender()))
        Q_EMIT actionTriggered(action);
}

void TavinoroActionCollection::slotActionHovered()
{
    if (auto *action = qobject_cast<QAction *>(sender()))
        Q_EMIT actionHovered(action);
}

// Forwarding starts at the first listener, so unwatched collections hold no such connections.
// Actions already registered are connected here, later ones by connectForwarding() in addAction().
void TavinoroActionCollection::connectNotify(const QMetaMethod &signal)
{
    if (d->connectHovered && d->connectTriggered) {
        QObject::connectNotify(signal);
        return;
    }
    if (signal == QMetaMethod::fromSignal(&TavinoroActionCollection::actionHovered)) {
        if (!d->connectHovered) {
            d->connectHovered = true;
            for (const QPointer<QAction> &action : std::as_const(d->actions)) {
                if (action)
                    connect(action.data(), &QAction::hovered, this, &TavinoroActionCollection::slotActionHovered,
                            Qt::UniqueConnection);
            }
        }
    } else if (signal == QMetaMethod::fromSignal(&TavinoroActionCollection::actionTriggered)) {
        if (!d->connectTriggered) {
            d->connectTriggered = true;
            for (const QPointer<QAction> &action : std::as_const(d->actions)) {
                if (action)
                    connect(action.data(), &QAction::triggered, this, &TavinoroActionCollection::slotActionTriggered,
                            Qt::UniqueConnection);
            }
        }
    }
    QObject::connectNotify(signal);
}
