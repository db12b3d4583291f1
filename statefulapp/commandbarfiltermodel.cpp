#include "commandbarfiltermodel.h"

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
