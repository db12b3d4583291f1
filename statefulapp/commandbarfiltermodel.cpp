/*
 * Narrows the command bar's rows to those that match the typed text. A new text resets the model,
 * which makes filterAcceptsRow() run again on the source rows; each match leaves its score in the
 * source, where lessThan() reads it back. With no text, or with a source of another type, rows
 * pass unscored.
 */
#include "commandbarfiltermodel.h"

#include "ycommandbarmodel.h"

#include <yfuzzymatcher.h>

#include <QAction>

CommandBarFilterModel::CommandBarFilterModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

CommandBarFilterModel::~CommandBarFilterModel() = default;

void CommandBarFilterModel::setSourceModel(QAbstractItemModel *sourceModel)
{
    // Set before the base call, whose reset may already have rows filtered through this pointer;
    // null for another type of source.
    m_commandBar = qobject_cast<YCommandBarModel *>(sourceModel);
    QSortFilterProxyModel::setSourceModel(sourceModel);
}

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
    Q_UNUSED(sourceParent)
    if (m_filterString.isEmpty() || !m_commandBar)
        return true;
    // Null for an action deleted since the rows were made.
    const QAction *action = m_commandBar->actionAt(sourceRow);
    // Disabled actions show only while the text is empty.
    if (!action || !action->isEnabled())
        return false;
    const YFuzzyMatcher::Result result = YFuzzyMatcher::match(m_filterString, m_commandBar->displayTextAt(sourceRow));
    // As setData() with the score role: silently, since a signal would filter again.
    m_commandBar->setScoreAt(sourceRow, result.score);
    return result.matched;
}

bool CommandBarFilterModel::lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const
{
    return sourceLeft.data(YCommandBarModel::ScoreRole).toInt() < sourceRight.data(YCommandBarModel::ScoreRole).toInt();
}
