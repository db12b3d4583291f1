#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

// A sort-filter proxy for QML, which knows roles by name: filterRoleName picks the role that
// setFilterFixedString() and the other filters test, in whatever source model is set.
class YSortFilterProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT
    QML_ELEMENT
    // Empty: the filter role stays as set by number (display by default).
    Q_PROPERTY(QString filterRoleName READ filterRoleName WRITE setFilterRoleName NOTIFY filterRoleNameChanged FINAL)

public:
    explicit YSortFilterProxyModel(QObject *parent = nullptr);
    ~YSortFilterProxyModel() override;

    void setSourceModel(QAbstractItemModel *sourceModel) override;

    QString filterRoleName() const;
    void setFilterRoleName(const QString &roleName);

Q_SIGNALS:
    void filterRoleNameChanged();

private:
    // Looks the name up in the source's roles, which a source may only know once it has rows.
    void resolveFilterRole();

    QString m_filterRoleName;
    // Warned once per name and source, not at every inserted row.
    bool m_warned = false;
    QList<QMetaObject::Connection> m_sourceConnections;
};
