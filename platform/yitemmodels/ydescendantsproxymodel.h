#pragma once

#include <QAbstractProxyModel>
#include <QtQml/qqmlregistration.h>

#include <memory>

class YDescendantsProxyModelPrivate;

// Shows a tree model as a list: every row whose ancestors are all expanded, depth first.
// Each row carries its depth, whether it and each of its ancestors has a later sibling (what a
// tree view needs to draw its branch lines), and whether it can be or is expanded.
//
// Only column 0 of the source is shown. A row keeps its expanded state while it is visible;
// rows that come into view (by expanding their parent, or inserted by the source) start in the
// default state given by expandsByDefault.
class YDescendantsProxyModel : public QAbstractProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool expandsByDefault READ expandsByDefault WRITE setExpandsByDefault NOTIFY expandsByDefaultChanged)

public:
    // Far above the roles models usually define, so they pass through untouched; a source role
    // with one of these numbers is shadowed (and reported when the source is set).
    enum Roles {
        LevelRole = 0x7fff0000,
        HasSiblingsRole,
        ExpandableRole,
        ExpandedRole,
    };
    Q_ENUM(Roles)

    explicit YDescendantsProxyModel(QObject *parent = nullptr);
    ~YDescendantsProxyModel() override;

    void setSourceModel(QAbstractItemModel *model) override;

    bool expandsByDefault() const;
    // Resets the model: every row goes back to the new default state.
    void setExpandsByDefault(bool expands);

    // Shows the hidden children of `row`, or hides its visible subtree.
    Q_INVOKABLE void toggleChildren(int row);
    Q_INVOKABLE void expandChildren(int row);
    Q_INVOKABLE void collapseChildren(int row);

    QModelIndex mapToSource(const QModelIndex &proxyIndex) const override;
    QModelIndex mapFromSource(const QModelIndex &sourceIndex) const override;

    QModelIndex index(int row, int column, const QModelIndex &parent = QModelIndex()) const override;
    QModelIndex parent(const QModelIndex &child) const override;
    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool hasChildren(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void expandsByDefaultChanged();

private:
    friend class YDescendantsProxyModelPrivate;
    std::unique_ptr<YDescendantsProxyModelPrivate> d;
};
