/*
 * Fills a standard item model with a fixed tree of folders, at most three levels deep, at
 * construction. Nested folder() calls build the children before their parent.
 */
#include "gallerytreemodel.h"

#include <initializer_list>

namespace {
// The new item owns the children appended to it, and the model owns the top items, so nothing is
// deleted by hand.
QStandardItem *folder(const QString &name, std::initializer_list<QStandardItem *> children = {})
{
    auto *item = new QStandardItem(name);
    for (QStandardItem *child : children)
        item->appendRow(child);
    return item;
}
}

GalleryTreeModel::GalleryTreeModel(QObject *parent)
    : QStandardItemModel(parent)
{
    appendRow(folder(QStringLiteral("Documents"), {
        folder(QStringLiteral("Letters"), {folder(QStringLiteral("To the bank")), folder(QStringLiteral("To the school"))}),
        folder(QStringLiteral("Recipes")),
    }));
    appendRow(folder(QStringLiteral("Pictures"), {
        folder(QStringLiteral("Holidays"), {folder(QStringLiteral("Beach")), folder(QStringLiteral("Mountains"))}),
        folder(QStringLiteral("Family")),
    }));
    appendRow(folder(QStringLiteral("Music"), {folder(QStringLiteral("Albums"))}));
    appendRow(folder(QStringLiteral("Notes")));
}
