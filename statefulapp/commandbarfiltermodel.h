#pragma once

#include <QSortFilterProxyModel>
#include <QString>

// The command bar's rows that match the user's text. Matching writes each row's match score
// into the source's score role; the rows stay in the source's order. Filters a YCommandBarModel
// source only; other sources show every row.
class YCommandBarModel;

class CommandBarFilterModel : public QSortFilterProxyModel
{
    Q_OBJECT
    Q_PROPERTY(QString filterString READ filterString WRITE setFilterString NOTIFY filterStringChanged FINAL)

public:
    explicit CommandBarFilterModel(QObject *parent = nullptr);
    ~CommandBarFilterModel() override;

    void setSourceModel(QAbstractItemModel *sourceModel) override;

    QString filterString() const;
    // Resets the model when the text differs.
    void setFilterString(const QString &filterString);

Q_SIGNALS:
    void filterStringChanged();

protected:
    // An empty text takes every row; otherwise enabled actions whose text fuzzy-matches it.
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &sourceLeft, const QModelIndex &sourceRight) const override;

private:
    QString m_filterString;
    // The source, read without its item interface: the filter reads every row at every keystroke.
    YCommandBarModel *m_commandBar = nullptr;
};
