#pragma once

#include <QAbstractListModel>
#include <QKeySequence>
#include <QList>

#include <memory>

class TavinoroActionCollection;
class ShortcutsModelPrivate;

// One row per configurable action of the given collections, in collection order and then in
// registration order; an action in two collections has two rows. The rows follow the
// collections (actions added, removed, or made configurable or not) and the actions' texts,
// icons and shortcuts.
//
// Edits change the actions' shortcuts at once; only save() writes them to the configuration.
class ShortcutsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role {
        ActionNameRole = Qt::DisplayRole,
        IconNameRole = Qt::UserRole + 1,
        ShortcutRole,
        ShortcutDisplayRole,
        // The action's current primary shortcut as native text, not its default: the name is
        // what QML callers know it by.
        DefaultShortcutRole,
        AlternateShortcutsRole,
        CollectionNameRole,
    };

    explicit ShortcutsModel(QObject *parent = nullptr);
    ~ShortcutsModel() override;

    // Rebuilds the rows from `collections` in a model reset, and keeps the collections for
    // save() and for the rows' updates.
    void refresh(const QList<TavinoroActionCollection *> &collections);
    QList<TavinoroActionCollection *> collections() const;

    // Replaces the shortcut at `shortcutIndex` of the action of row `index` by `keySequence`,
    // appends it at or past the end, or removes the shortcut there for an empty sequence.
    // Returns the action's shortcuts after the first.
    Q_INVOKABLE QList<QKeySequence> updateShortcut(int index, int shortcutIndex, const QKeySequence &keySequence);
    // Gives the action of row `index` its default shortcuts; returns those after the first.
    Q_INVOKABLE QList<QKeySequence> reset(int index);
    // Stores the shortcuts that differ from the defaults, through each collection.
    Q_INVOKABLE void save();
    Q_INVOKABLE void resetAll();
    Q_INVOKABLE QKeySequence emptyKeySequence() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    std::unique_ptr<ShortcutsModelPrivate> d;
};
