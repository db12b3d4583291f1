#include "commandbarfiltermodel.h"

#include "ycommandbarmodel.h"

#include <yfuzzymatcher.h>

#include <QAction>

CommandBarFilterModel::CommandBarFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

CommandBarFilterModel::~CommandBarFilterModel() = default;

QString CommandBarFilterModel::filterString() const
{
    return m_filterString;
}

void CommandBarFilterModel::setFilterString(const QString &filterString)
{
    if (m_filterString == filterString)
        return;
    beginResetModel();
    m_filterString = filterString;
    endResetModel();
    Q_EMIT filterStringChanged();
}

bool CommandBarFilterModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    if (m_filterString.isEmpty())
        return true;
    QAbstractItemModel *model = sourceModel();
    const QModelIndex index = model->index(sourceRow, 0, sourceParent);
    // Null for an action deleted since the rows were made.
    const auto *action = index.data(YCommandBarModel::QActionRole).value<QAction *>();
    if (!action || !action->isEnabled())
        return false;
    const YFuzzyMatcher::Result result = YFuzzyMatcher::match(m_filterString, index.data(Qt::DisplayRole).toString());
    model->setData(index, result.score, YCommandBarModel::ScoreRole);
    return result.matched;
}

bool CommandBarFilterModel::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const
{
    return sourceLeft.data(YCommandBarModel::ScoreRole).toInt() < sourceRight.data(YCommandBarModel::ScoreRole).toInt();
}
