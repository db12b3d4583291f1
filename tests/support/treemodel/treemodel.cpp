/*
 * Turns nested QML lists into QStandardItem rows by recursion: each entry's children are built
 * first and appended to it, then setRows hands the top-level items to the model.
 */
#include "treemodel.h"

class TreeModelPrivate
{
public:
    QVariantList rows;

    // The returned items have no parent yet, so the caller must append them to an owner.
    static QList<QStandardItem *> build(const QVariantList &entries)
    {
        QList<QStandardItem *> items;
        for (const QVariant &entry : entries) {
            const QVariantMap map = entry.toMap();
            // A text converts to an empty map; an empty object does too, giving a leaf with empty
            // text.
            if (map.isEmpty()) {
                items.append(new QStandardItem(entry.toString()));
                continue;
            }
            auto *item = new QStandardItem(map.value(QStringLiteral("text")).toString());
            const QList<QStandardItem *> children = build(map.value(QStringLiteral("children")).toList());
            for (QStandardItem *child : children)
                item->appendRow(child);
            items.append(item);
        }
        return items;
    }
};

TreeModel::TreeModel(QObject *parent)
    : QStandardItemModel(parent)
    , d(std::make_unique<TreeModelPrivate>())
{
}

TreeModel::~TreeModel() = default;

QVariantList TreeModel::rows() const
{
    return d->rows;
}

void TreeModel::setRows(const QVariantList &rows)
{
    // Equal rows keep the existing items and emit no signal.
    if (d->rows == rows)
        return;
    d->rows = rows;
    clear();
    const QList<QStandardItem *> items = TreeModelPrivate::build(rows);
    for (QStandardItem *item : items)
        appendRow(item);
    Q_EMIT rowsChanged();
}

