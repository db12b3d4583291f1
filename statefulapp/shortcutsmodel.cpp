#include "shortcutsmodel.h"

#include "tavinoroactioncollection.h"

#include <QAction>
#include <QPointer>

namespace {
struct Row
{
    QPointer<TavinoroActionCollection> collection;
    QPointer<QAction> action;
};
} // namespace

class ShortcutsModelPrivate
{
public:
    QList<Row> rows;
    QList<QPointer<TavinoroActionCollection>> collections;
};

ShortcutsModel::ShortcutsModel(QObject *parent)
    : QAbstractListModel(parent)
    , d(std::make_unique<ShortcutsModelPrivate>())
{
}

ShortcutsModel::~ShortcutsModel() = default;

void ShortcutsModel::refresh(const QList<TavinoroActionCollection *> &collections)
{
    QList<Row> rows;
    QList<QPointer<TavinoroActionCollection>> guarded;
    for (TavinoroActionCollection *collection : collections) {
        if (!collection)
            continue;
        guarded.append(collection);
        const QList<QAction *> actions = collection->actions();
        for (QAction *action : actions) {
            if (TavinoroActionCollection::isShortcutsConfigurable(action))
                rows.append(Row{collection, action});
        }
    }
    beginResetModel();
    d->collections = guarded;
    d->rows = rows;
    endResetModel();
}

int ShortcutsModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->rows.size());
}

QVariant ShortcutsModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return QVariant();
    const QAction *action = d->rows.at(index.row()).action.data();
    if (!action || role != Qt::DisplayRole)
        return QVariant();
    return action->text();
}

QHash<int, QByteArray> ShortcutsModel::roleNames() const
{
    return {{Qt::DisplayRole, "actionName"}};
}
