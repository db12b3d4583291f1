#pragma once

#include <QAbstractListModel>
#include <QList>

#include <memory>

class TavinoroActionCollection;
class ShortcutsModelPrivate;

// One row per configurable action of the given collections, in collection order.
class ShortcutsModel : public QAbstractListModel
{
    Q_OBJECT

public:
    explicit ShortcutsModel(QObject *parent = nullptr);
    ~ShortcutsModel() override;

    void refresh(const QList<TavinoroActionCollection *> &collections);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::unique_ptr<ShortcutsModelPrivate> d;
};
