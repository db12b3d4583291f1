#pragma once

#include <QStandardItemModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class TreeModelPrivate;

// A tree written in QML: rows is a list whose entries are either a text (a leaf) or an
// object { text, children } with children in the same form. Setting rows rebuilds the model.
class TreeModel : public QStandardItemModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)

public:
    explicit TreeModel(QObject *parent = nullptr);
    ~TreeModel() override;

    QVariantList rows() const;
    void setRows(const QVariantList &rows);

Q_SIGNALS:
    void rowsChanged();

private:
    std::unique_ptr<TreeModelPrivate> d;
};
