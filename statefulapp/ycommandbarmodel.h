#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <memory>

class QAction;
class YCommandBarModelPrivate;

// The actions of one collection as the command bar lists them.
struct ActionGroup
{
    QString name;
    QList<QAction *> actions;
};

// The command bar's rows: each enabled action once, under the first group that has it, and
// the list of the commands used last, most recent first.
class YCommandBarModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Role {
        QActionRole = Qt::UserRole,
        ScoreRole,
        DisplayNameRole,
        ShortcutRole,
    };

    explicit YCommandBarModel(QObject *parent = nullptr);
    ~YCommandBarModel() override;

    void refresh(const QList<ActionGroup> &groups);

    // Keeps the first six.
    void setLastUsedActions(const QStringList &actionTexts);
    QStringList lastUsedActions() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

private:
    std::unique_ptr<YCommandBarModelPrivate> d;
};
