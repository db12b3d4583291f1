/*
 * Flattens the configurable actions of several collections into rows and edits their shortcuts in
 * place. refresh() builds everything anew: rows, connections and event filters. From then on a
 * change in a collection leads back to refresh(), while a change in an action leads to
 * dataChanged(). Actions and collections are guarded, not owned, so a row can outlast its action
 * until the next refresh.
 */
#include "shortcutsmodel.h"

#include "tavinoroactioncollection.h"

#include <ylocalizedstring.h>

#include <QAction>
#include <QDynamicPropertyChangeEvent>
#include <QIcon>
#include <QPointer>
#include <QScopedValueRollback>
#include <QSet>

namespace {
const char *const Domain = "vel-mora6";
// Must equal the property name that TavinoroActionCollection sets, or eventFilter() would miss the
// change.
const QByteArray ConfigurableProperty = QByteArrayLiteral("isShortcutConfigurable");

struct Row
{
    QPointer<TavinoroActionCollection> collection;
    QPointer<QAction> action;
};

QList<QKeySequence> alternatesOf(const QAction *action)
{
    const QList<QKeySequence> shortcuts = action->shortcuts();
    return shortcuts.size() > 1 ? shortcuts.mid(1) : QList<QKeySequence>();
}
} // namespace

class ShortcutsModelPrivate
{
public:
    explicit ShortcutsModelPrivate(ShortcutsModel *q)
        : q(q)
    {
    }

    ShortcutsModel *const q;
    QList<Row> rows;
    QList<QPointer<TavinoroActionCollection>> collections;
    // Every action of the collections, configurable or not: each may become the other.
    QList<QPointer<QAction>> watchedActions;
    // The same actions as bare addresses for quick lookup; they are compared, not followed.
    QSet<const QAction *> watchedSet;
    // Owns the connections to the collections and the rows' actions; replaced at each refresh.
    std::unique_ptr<QObject> watch;
    // Set while an edit of this model changes an action, which reports the change itself.
    bool editing = false;

    QAction *actionAt(int row) const
    {
        // Null for a row out of range and for a deleted action, so callers test once.
        return row >= 0 && row < rows.size() ? rows.at(row).action.data() : nullptr;
    }

    void refreshFromCollections()
    {
        QList<TavinoroActionCollection *> current;
        // A dying collection's guard is already null when destroyed() arrives, so it drops out
        // here.
        for (const QPointer<TavinoroActionCollection> &collection : std::as_const(collections)) {
            if (collection)
                current.append(collection.data());
        }
        q->refresh(current);
    }

    void actionChanged(const QAction *action)
    {
        if (editing)
            return;
        // The search goes on after a match, since another collection may hold the same action.
        for (int row = 0; row < rows.size(); ++row) {
            if (rows.at(row).action.data() == action)
                Q_EMIT q->dataChanged(q->index(row), q->index(row));
        }
    }

    void setWatchedActions(const QList<QPointer<QAction>> &actions, const QSet<const QAction *> &set)
    {
        // Filters already in place stay: one may be running, for the change being handled.
        for (const QPointer<QAction> &action : std::as_const(watchedActions)) {
            if (action && !set.contains(action.data()))
                action->removeEventFilter(q);
        }
        for (const QPointer<QAction> &action : actions) {
            if (action && !watchedSet.contains(action.data()))
                action->installEventFilter(q);
        }
        // Replaced last, since both loops compare against the old state.
        watchedActions = actions;
        watchedSet = set;
    }
};

ShortcutsModel::ShortcutsModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<ShortcutsModelPrivate>(this))
{
}

ShortcutsModel::~ShortcutsModel()
{
    // The empty set keeps nothing, so the filter comes off each action still alive.
    d->setWatchedActions({}, {});
}

void ShortcutsModel::refresh(const QList<TavinoroActionCollection *> &collections)
{
    QList<Row> rows;
    QList<QPointer<TavinoroActionCollection>> guarded;
    QList<QPointer<QAction>> actions;
    QSet<const QAction *> seen;
    // Stands as receiver for the connections below, so that deleting it cuts them all at once.
    auto watch = std::make_unique<QObject>();
    for (TavinoroActionCollection *collection : collections) {
        if (!collection)
            continue;
        guarded.append(collection);
        connect(collection, &TavinoroActionCollection::changed, watch.get(), [this] { d->refreshFromCollections(); });
        connect(collection, &QObject::destroyed, watch.get(), [this] { d->refreshFromCollections(); });
        const QList<QAction *> collectionActions = collection->actions();
        for (QAction *action : collectionActions) {
            // Collections {x, y} and {x} of configurable actions give three rows but watch x and y
            // once each; a second connection would report each change twice.
            if (!seen.contains(action)) {
                seen.insert(action);
                actions.append(action);
                connect(action, &QAction::changed, watch.get(), [this, action] { d->actionChanged(action); });
            }
            if (TavinoroActionCollection::isShortcutsConfigurable(action))
                rows.append(Row{collection, action});
        }
    }
    beginResetModel();
    d->collections = guarded;
    d->rows = rows;
    // The old watcher goes here with the connections of the previous refresh; left in place, they
    // would add up and refresh once more per change.
    d->watch = std::move(watch);
    d->setWatchedActions(actions, seen);
    endResetModel();
}

QList<TavinoroActionCollection *> ShortcutsModel::collections() const
{
    QList<TavinoroActionCollection *> collections;
    for (const QPointer<TavinoroActionCollection> &collection : std::as_const(d->collections)) {
        if (collection)
            collections.append(collection.data());
    }
    return collections;
}

// With Ctrl+A and Ctrl+B set, shortcut index 5 and Ctrl+C append a third; index 0 and an empty
// sequence leave Ctrl+B as the primary shortcut. An empty sequence past the end changes nothing,
// yet the row is still signalled. A bad row or a negative shortcut index returns an empty list
// with no signal.
QList<QKeySequence> ShortcutsModel::updateShortcut(int index, int shortcutIndex, const QKeySequence &keySequence)
{
    QAction *action = d->actionAt(index);
    if (!action || shortcutIndex < 0)
        return {};
    QList<QKeySequence> shortcuts = action->shortcuts();
    if (!keySequence.isEmpty()) {
        if (shortcutIndex < shortcuts.size())
            shortcuts[shortcutIndex] = keySequence;
        else
            shortcuts.append(keySequence);
    } else if (shortcutIndex < shortcuts.size()) {
        shortcuts.removeAt(shortcutIndex);
    }
    {
        // Ends with the block, so the flag is down again before listeners of dataChanged() run.
        const QScopedValueRollback editing(d->editing, true);
        action->setShortcuts(shortcuts);
    }
    Q_EMIT dataChanged(this->index(index), this->index(index));
    return alternatesOf(action);
}

QList<QKeySequence> ShortcutsModel::reset(int index)
{
    QAction *action = d->actionAt(index);
    if (!action)
        return {};
    // Empty for an action with no recorded defaults, which the reset then leaves without
    // shortcuts.
    const QList<QKeySequence> defaults = TavinoroActionCollection::defaultShortcuts(action);
    if (action->shortcuts() != defaults) {
        const QScopedValueRollback editing(d->editing, true);
        action->setShortcuts(defaults);
    }
    Q_EMIT dataChanged(this->index(index), this->index(index));
    return alternatesOf(action);
}

void ShortcutsModel::save()
{
    // The null arguments mean each collection's own group and all of its actions; false leaves out
    // shortcuts equal to their defaults.
    const QList<TavinoroActionCollection *> stored = collections();
    for (TavinoroActionCollection *collection : stored)
        collection->writeSettings(nullptr, false, nullptr);
}

void ShortcutsModel::resetAll()
{
    for (int row = 0; row < rowCount(); ++row)
        reset(row);
}

QKeySequence ShortcutsModel::emptyKeySequence() const
{
    return QKeySequence();
}

int ShortcutsModel::rowCount(const QModelIndex &parent) const
{
    // A flat list: rows have no children.
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant ShortcutsModel::data(const QModelIndex &index, int role) const
{
    // Turns away invalid, foreign and out-of-range indexes, so that rows.at() stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const Row &row = d->rows.at(index.row());
    const QAction *action = row.action.data();
    if (!action)
        return QVariant();
    switch (role) {
    case ActionNameRole:
        return action->text();
    case IconNameRole:
        return action->icon().name();
    case ShortcutRole:
        return action->shortcut();
    case ShortcutDisplayRole: {
        QStringList texts;
        const QList<QKeySequence> shortcuts = action->shortcuts();
        for (const QKeySequence &shortcut : shortcuts)
            texts.append(shortcut.toString(QKeySequence::NativeText));
        return texts.join(yi18ndc(Domain, "List separator", ", ").toString());
    }
    case DefaultShortcutRole:
        return action->shortcut().toString(QKeySequence::NativeText);
    case AlternateShortcutsRole:
        if (action->shortcuts().size() > 1)
            return QVariant::fromValue(alternatesOf(action));
        // Invalid rather than an empty list: QML sees undefined.
        return QVariant();
    case CollectionNameRole:
        return row.collection ? row.collection->componentDisplayName() : QString();
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> ShortcutsModel::roleNames() const
{
    return {
        {ActionNameRole, "actionName"},
        {IconNameRole, "iconName"},
        {ShortcutRole, "shortcut"},
        {ShortcutDisplayRole, "shortcutDisplay"},
        {DefaultShortcutRole, "defaultShortcut"},
        {AlternateShortcutsRole, "alternateShortcuts"},
        {CollectionNameRole, "collectionName"},
    };
}

bool ShortcutsModel::eventFilter(QObject *watched, QEvent *event)
{
    // QAction::changed does not report dynamic properties, hence the filter. setProperty() sends
    // this event after storing the value, so the refresh reads the new one.
    if (event->type() == QEvent::DynamicPropertyChange
        && static_cast<QDynamicPropertyChangeEvent *>(event)->propertyName() == ConfigurableProperty) {
        d->refreshFromCollections();
    }
    // Passed on, so that the action still handles the event.
    return QAbstractListModel::eventFilter(watched, event);
}
