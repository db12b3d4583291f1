#pragma once

#include <QStandardItemModel>
#include <QtQml/qqmlregistration.h>

// A small tree for the tree-view page: Qt 6.4 has no tree model to create from QML.
class GalleryTreeModel : public QStandardItemModel
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit GalleryTreeModel(QObject *parent = nullptr);
};
