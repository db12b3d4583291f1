/*
 * Turns a role name into the role number the base class filters by. The lookup runs when the name
 * changes, when a source is set, and again at each reset or row insertion of that source, so name
 * and source may be set in either order. A failed lookup leaves the filter role as it was.
 */
#include "ysortfilterproxymodel.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcSortFilter, "org.ovo.yitemmodels.sortfilterproxymodel")

YSortFilterProxyModel::YSortFilterProxyModel(QObject *parent)
    : QSortFilterProxyModel(parent)
{
}

YSortFilterProxyModel::~YSortFilterProxyModel() = default;

void YSortFilterProxyModel::setSourceModel(QAbstractItemModel *model)
{
    // Cuts just the handles kept here, since the base class has its own connections to the same
    // source.
    for (const QMetaObject::Connection &connection : std::as_const(m_sourceConnections))
        disconnect(connection);
    m_sourceConnections.clear();
    // Must come before resolveFilterRole(), which asks sourceModel() for the model.
    QSortFilterProxyModel::setSourceModel(model);
    m_warned = false;
    if (model) {
        m_sourceConnections = {
            connect(model, &QAbstractItemModel::modelReset, this, &YSortFilterProxyModel::resolveFilterRole),
            connect(model, &QAbstractItemModel::rowsInserted, this, &YSortFilterProxyModel::resolveFilterRole),
        };
    }
    resolveFilterRole();
}

QString YSortFilterProxyModel::filterRoleName() const
{
    return m_filterRoleName;
}

void YSortFilterProxyModel::setFilterRoleName(const QString &roleName)
{
    if (m_filterRoleName == roleName)
        return;
    m_filterRoleName = roleName;
    m_warned = false;
    resolveFilterRole();
    Q_EMIT filterRoleNameChanged();
}

void YSortFilterProxyModel::resolveFilterRole()
{
    const QAbstractItemModel *model = sourceModel();
    // An emptied name leaves the number found last in force.
    if (m_filterRoleName.isEmpty() || !model)
        return;
    const QHash<int, QByteArray> roles = model->roleNames();
    const QByteArray name = m_filterRoleName.toUtf8();
    for (auto it = roles.cbegin(); it != roles.cend(); ++it) {
        if (it.value() == name) {
            setFilterRole(it.key());
            return;
        }
    }
    // Models that learn their roles with their first row have none to offer before it.
    if (model->rowCount() > 0 && !m_warned) {
        m_warned = true;
        qCWarning(lcSortFilter) << "The source model has no role named" << m_filterRoleName;
    }
}
