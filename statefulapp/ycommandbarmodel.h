#pragma once

#include <QAbstractTableModel>
#include <QList>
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

// The command bar's rows: each enabled action once, under the first group that has it, with
// its text in column 0 and its shortcut in column 1. The commands used last, most recent
// first, give their rows the starting scores.
//
// Rows follow their actions' texts, icons and shortcuts; which actions have rows changes only
// with refresh().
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

    // Rebuilds the rows, in a model reset.
    void refresh(const QList<ActionGroup> &groups);
    // Whether the last refresh gave `action` a row.
    bool hasRow(const QAction *action) const;

    // Keeps the first six. Takes effect at the next refresh.
    void setLastUsedActions(const QStringList &actionTexts);
    QStringList lastUsedActions() const;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    // Stores a score (role 257) and emits nothing: the filter writes scores while it filters.
    // Returns false, as nothing the views show has changed.
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QHash<int, QByteArray> roleNames() const override;

    // What data() and setData() give for column 0, for the filter, which reads every row at
    // every keystroke. `row` must be in range; the action is null once deleted.
    QAction *actionAt(int row) const;
    QString displayTextAt(int row) const;
    void setScoreAt(int row, int score);

private:
    bool isRowIndex(const QModelIndex &index) const;

    std::unique_ptr<YCommandBarModelPrivate> d;
};
