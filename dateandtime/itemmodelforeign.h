#pragma once

#include <QAbstractItemModel>
#include <QtQml/qqml.h>

// The models' base as an anonymous type of the module, so that QML knows what their model
// members are. Qt's generated registration orders the types by class name; this one's name
// places it after InfiniteCalendarViewModel and before MonthModel, as the module's order asks.
struct ItemModelForeign
{
    Q_GADGET
    QML_FOREIGN(QAbstractItemModel)
    QML_ANONYMOUS
};
