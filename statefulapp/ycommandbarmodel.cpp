#include "ycommandbarmodel.h"

#include <ylocalizedstring.h>

#include <QAction>

namespace {
constexpr qsizetype MaxLastUsedActions = 6;

struct Row
{
    QString groupName;
    QPointer<QAction> action;
    int score = -1;
};
} // namespace

class YCommandBarModelPrivate
{
public:
    QList<Row> rows;
    QStringList lastUsedActions;
};

YCommandBarModel::YCommandBarModel(QObject *parent)
    : QAbstractTableModel(parent)
    , d(std::make_unique<YCommandBarModelPrivate>())
{
}

YCommandBarModel::~YCommandBarModel() = default;

void YCommandBarModel::refresh(const QList<ActionGroup> &groups)
{
    QList<Row> rows;
    QList<const QAction *> seen;
    for (const ActionGroup &group : groups) {
        for (QAction *action : group.actions) {
            if (!action || !action->isEnabled() || seen.contains(action))
                continue;
            seen.append(action);
            rows.append(Row{group.name, action, -1});
        }
    }
    beginResetModel();
    d->rows = rows;
    endResetModel();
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
    return parent.isValid() ? 0 : int(d->rows.size());
}

int YCommandBarModel::columnCount(const QModelIndex &parent) const
{
    Q_UNUSED(parent)
    return 2;
}

QVariant YCommandBarModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid))
        return QVariant();
    const Row &row = d->rows.at(index.row());
    QAction *action = row.action.data();
    if (!action)
        return QVariant();
    switch (role) {
    case Qt::DisplayRole:
    case DisplayNameRole:
        if (index.column() == 0)
            return YLocalizedString::removeAcceleratorMarker(action->text());
        return action->shortcut().toString(QKeySequence::NativeText);
    case QActionRole:
        return QVariant::fromValue(action);
    case ScoreRole:
        return row.score;
    case ShortcutRole:
        return action->shortcut().toString(QKeySequence::NativeText);
    default:
        return QVariant();
    }
}

QHash<int, QByteArray> YCommandBarModel::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractTableModel::roleNames();
    names.insert(QActionRole, "qaction");
    names.insert(ScoreRole, "score");
    names.insert(DisplayNameRole, "displayName");
    names.insert(ShortcutRole, "shortcut");
    return names;
}
