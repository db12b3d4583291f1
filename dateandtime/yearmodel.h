#pragma once

#include <QAbstractListModel>
#include <QtQml/qqmlregistration.h>

#include <memory>

class YearModelPrivate;

// The months of one year, one row per month, shown by their short names in the default locale.
class YearModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int year READ year WRITE setYear NOTIFY yearChanged FINAL)

public:
    explicit YearModel(QObject *parent = nullptr);
    ~YearModel() override;

    int year() const;
    void setYear(int year);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

Q_SIGNALS:
    void yearChanged();

private:
    std::unique_ptr<YearModelPrivate> d;
};
