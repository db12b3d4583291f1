#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// The command bar's rows that match the user's text.
class CommandBarFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged)

public:
    explicit CommandBarFilterModel(QObject *parent = nullptr);
    ~CommandBarFilterModel() override;

    QString filterString() const;
    void setFilterString(const QString &filterString);

Q_SIGNALS:
    void filterStringChanged();

private:
    QString m_filterString;
};
