/*
 * Flattens groups of actions into a table for the command bar. setLastUsedActions() stores texts
 * that refresh() later turns into scores, so it has to run before the refresh that should show
 * them. refresh() builds the rows, their cached texts and the connections that keep those texts
 * current. Views then read through data(), while the filter reads and scores rows through
 * actionAt(), displayTextAt() and setScoreAt(), which do no range check. Rows can outlive their
 * actions, so readers test the action pointer first.
 */
#include "ycommandbarmodel.h"

#include <ylocalizedstring.h>

#include <QAction>
#include <QHash>
#include <QIcon>
#include <QPointer>
#include <QSet>

namespace {
constexpr qsizetype MaxLastUsedActions = 6;

struct Row
{
    QString groupName;
    // Becomes null when the action is deleted; the row itself stays until the next refresh.
    QPointer<QAction> action;
    // -1 marks an action that is not among the last used; the scores refresh() gives start at 0.
    int score = -1;
    // Column 0's text, kept because the filter reads it for every row at every keystroke.
    QString displayText;
};
} // namespace

class YCommandBarModelPrivate
{
public:
    QList<Row> rows;
    // The actions of the rows, for telling quickly whether one has a row.
    QSet<const QAction *> listed;
    QStringList lastUsedActions;
    bool severalGroups = false;
    // Owns the connections to the rows' actions; replaced at each refresh.
    std::unique_ptr<QObject> actionWatch;

    // Dereferences the row's action, so the caller must know it is alive. With several groups, the
    // action "Open" of the group "File" reads "File: Open"; otherwise it is just "Open".
    QString displayText(const Row &row) const
    {
        const QString text = YLocalizedString::removeAcceleratorMarker(row.action->text());
        if (!severalGroups)
            return text;
        return YLocalizedString::removeAcceleratorMarker(row.groupName) + QStringLiteral(": ") + text;
    }
};

YCommandBarModel::YCommandBarModel(QObject *parent)
    : QAbstractTableModel(parent)
    , d(std::make_unique<YCommandBarModelPrivate>())
{
}

YCommandBarModel::~YCommandBarModel() = default;

void YCommandBarModel::refresh(const QList<ActionGroup> &groups)
{
    // Counts distinct names, so two groups sharing a name do not turn the prefix on, while a group
    // without enabled actions still counts.
    QSet<QString> names;
    for (const ActionGroup &group : groups)
        names.insert(group.name);

    QList<Row> rows;
    QSet<const QAction *> seen;
    for (const ActionGroup &group : groups) {
        for (QAction *action : group.actions) {
            if (!action || !action->isEnabled() || seen.contains(action))
                continue;
            seen.insert(action);
            rows.append(Row{group.name, action, -1, QString()});
        }
    }

    // The most recent entry gets the highest score; entries naming no row count for nothing.
    int score = 0;
    // Walks from the oldest entry to the newest. With "Save", "Open" stored and both having rows,
    // Open gets 0 and Save gets 1. The comparison uses the action's raw text, and the first row
    // with that text takes the score.
    for (auto entry = d->lastUsedActions.crbegin(); entry != d->lastUsedActions.crend(); ++entry) {
        for (Row &row : rows) {
            if (row.action->text() == *entry) {
                row.score = score++;
                break;
            }
        }
    }

    beginResetModel();
    // Must be set before the loop below, because displayText() reads it.
    d->severalGroups = names.size() > 1;
    d->rows = rows;
    d->listed = seen;
    for (Row &row : d->rows)
        row.displayText = d->displayText(row);
    // Destroying the previous watch object drops its connections, whose lambdas hold row numbers
    // of the old list.
    d->actionWatch = std::make_unique<QObject>();
    for (qsizetype i = 0; i < d->rows.size(); ++i) {
        QAction *action = d->rows.at(i).action.data();
        // The captured number stays valid because rows are replaced only here, together with the
        // watch. Both columns are reported, as the signal does not tell whether the text or the
        // shortcut changed.
        connect(action, &QAction::changed, d->actionWatch.get(), [this, i] {
            Row &row = d->rows[i];
            if (row.action)
                row.displayText = d->displayText(row);
            Q_EMIT dataChanged(index(int(i), 0), index(int(i), 1));
        });
    }
    endResetModel();
}

bool YCommandBarModel::hasRow(const QAction *action) const
{
    return d->listed.contains(action);
}

void YCommandBarModel::setLastUsedActions(const QStringList &actionTexts)
{
    d->lastUsedActions = actionTexts.mid(0, MaxLastUsedActions);
}

QStringList YCommandBarModel::lastUsedActions() const
{
    return d->lastUsedActions;
}

int YCommandBarModel::rowCount(const QModelIndex &parent) const
{
    // A table has no child rows, so a valid parent gives 0.
    return parent.isValid() ? 0 : int(d->rows.size());
}

int YCommandBarModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 2;
}

bool YCommandBarModel::isRowIndex(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < d->rows.size() && index.column() < 2;
}

QVariant YCommandBarModel::data(const QModelIndex &index, int role) const
{
    if (!isRowIndex(index))
        return QVariant();
    const Row &row = d->rows.at(index.row());
    // An action deleted since the last refresh has no data left.
    const QAction *action = row.action.data();
    if (!action)
        return QVariant();
    const bool textColumn = index.column() == 0;
    switch (role) {
    case Qt::DisplayRole:
    case DisplayNameRole:
        if (textColumn)
            return row.displayText;
        return action->shortcut().toString(QKeySequence::NativeText);
    case Qt::DecorationRole:
        if (textColumn)
            return action->icon().name();
        return QVariant();
    case Qt::TextAlignmentRole:
        return textColumn ? int(Qt::AlignLeft) : int(Qt::AlignRight);
    case QActionRole:
        return QVariant::fromValue(row.action.data());
    case ScoreRole:
        return row.score;
    case ShortcutRole:
        return action->shortcut().toString(QKeySequence::NativeText);
    default:
        return QVariant();
    }
}

bool YCommandBarModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (role == ScoreRole && isRowIndex(index))
        d->rows[index.row()].score = value.toInt();
    // No dataChanged: the filter calls this while it filters, and a signal would filter again.
    return QAbstractTableModel::setData(index, value, role);
}

QAction *YCommandBarModel::actionAt(int row) const
{
    return d->rows.at(row).action.data();
}

QString YCommandBarModel::displayTextAt(int row) const
{
    const Row &entry = d->rows.at(row);
    return entry.action ? entry.displayText : QString();
}

void YCommandBarModel::setScoreAt(int row, int score)
{
    d->rows[row].score = score;
}

QHash<int, QByteArray> YCommandBarModel::roleNames() const
{
    // Starts from the base class's names so that the standard roles stay reachable from QML.
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(QActionRole, "qaction");
    names.insert(ScoreRole, "score");
    names.insert(DisplayNameRole, "displayName");
    names.insert(ShortcutRole, "shortcut");
    return names;
}
