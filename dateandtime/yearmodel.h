#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

// The months of one year, one row per month, shown by their short names in the default locale.
class YearModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged FINAL)

public:
    explicit YearModel(QObject *parent = nullptr);

    int year() const;
    void setYear(int year);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void yearChanged();

private:
    int m_year;
};
