/*
 * Flattens a source tree into a one-column list of its visible rows, depth first. Mapping to the
 * source reads the list by row number; mapping from it is a binary search by position in the tree.
 * Handlers connected to the source keep the list in step: insertions and removals splice it,
 * layout changes and moves rebuild it with the expanded rows kept, and a reset rebuilds it in the
 * default state. Rows under a collapsed one are not stored, so their states are forgotten.
 */
#include "ydescendantsproxymodel.h"

#include <QLoggingCategory>
#include <QVarLengthArray>

#include <algorithm>
#include <vector>

Q_LOGGING_CATEGORY(lcDescendants, "org.ovo.yitemmodels")

namespace {
// A visible row. The persistent index follows the source's own insertions and removals. `expanded`
// may be true for a row without children; children inserted there later then show at once, and
// ExpandedRole has to ask for children as well.
struct Row {
    QPersistentModelIndex index;
    int level = 1;
    bool expanded = false;
};

using Path = QVarLengthArray<int, 8>;

// Row numbers from the top level down: depth-first order is the lexicographic order of paths,
// so the flat list can be searched without an index of its own.
Path pathOf(QModelIndex index)
{
    Path path;
    for (; index.isValid(); index = index.parent())
        path.append(index.row());
    // The walk goes upwards, so the numbers come deepest first: the third child of the second
    // top-level row is collected as 2, 1 and turned into 1, 2.
    std::reverse(path.begin(), path.end());
    return path;
}

// What changes for a parent when it gets its first child or loses its last.
const QList<int> kStructureRoles = {YDescendantsProxyModel::ExpandableRole,
                                    YDescendantsProxyModel::ExpandedRole};
const QList<int> kSiblingRoles = {YDescendantsProxyModel::HasSiblingsRole};
}

// Two rules hold between source signals: `rows` is sorted by path, which find() needs, and a row's
// visible descendants follow it directly with higher levels, which subtreeEnd() needs. Code that
// changes `rows` has to announce it through q.
class YDescendantsProxyModelPrivate
{
public:
    explicit YDescendantsProxyModelPrivate(YDescendantsProxyModel *q)
        : q(q)
    {
    }

    using States = QHash<QModelIndex, bool>;

    YDescendantsProxyModel *const q;
    // The visible rows, depth first; kept in step with every source change.
    std::vector<Row> rows;
    bool expandsByDefault = false;
    // Kept so that these connections can be cut one by one, without touching those the base class
    // makes to the same source.
    QList<QMetaObject::Connection> connections;
    // Proxy rows announced as removed, between the source's two removal signals.
    int removingFirst = -1;
    int removingLast = -1;
    // Proxy persistent indexes and the source rows behind them, across a source layout change.
    QModelIndexList layoutProxyIndexes;
    QList<QPersistentModelIndex> layoutSourceIndexes;

    QAbstractItemModel *source() const { return q->sourceModel(); }
    // Asks for the row count, so a row whose children the source has yet to fetch counts as
    // childless.
    bool hasSourceChildren(const QModelIndex &index) const { return source()->rowCount(index) > 0; }

    int find(const QModelIndex &sourceIndex) const;
    int subtreeEnd(int row) const;
    bool showsChildren(const QModelIndex &parent, int *parentRow) const;
    void collect(std::vector<Row> &out, const QModelIndex &parent, int first, int last, int level,
                 const States *states) const;
    void collectAll(std::vector<Row> &out, const QModelIndex &parent, int level,
                    const States *states) const;
    States currentStates() const;
    void rebuild(const States *states);
    void emitRowsChanged(int first, int last, const QList<int> &roles);
    bool checkRow(int row, const char *function) const;
    void expand(int row);
    void collapse(int row);

    void connectSource(QAbstractItemModel *model);
    void onDataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                       const QList<int> &roles);
    void onRowsInserted(const QModelIndex &parent, int first, int last);
    void onRowsAboutToBeRemoved(const QModelIndex &parent, int first, int last);
    void onRowsRemoved(const QModelIndex &parent, int first, int last);
    void onLayoutAboutToBeChanged();
    void onLayoutChanged();
    void onAboutToBeReset() { q->beginResetModel(); }
    void onResetKeepingStates();
    void onReset();
};

// The proxy row showing `sourceIndex`, -1 when it is hidden.
int YDescendantsProxyModelPrivate::find(const QModelIndex &sourceIndex) const
{
    if (!sourceIndex.isValid())
        return -1;
    const Path target = pathOf(sourceIndex);
    const auto it = std::lower_bound(rows.begin(), rows.end(), target,
                                     [](const Row &row, const Path &path) {
                                         const Path own = pathOf(row.index);
                                         return std::lexicographical_compare(
                                             own.begin(), own.end(), path.begin(), path.end());
                                     });
    // The search stops at the first row not before the target, which is a different row when the
    // target is hidden. Paths leave out the column, so an index in another column also ends here.
    if (it == rows.end() || it->index != sourceIndex)
        return -1;
    return int(it - rows.begin());
}

// The last proxy row of the visible subtree under `row`, `row` itself for a leaf.
int YDescendantsProxyModelPrivate::subtreeEnd(int row) const
{
    const int level = rows[row].level;
    // With levels 1, 2, 3, 2, 1 the subtree of row 0 ends at row 3: the scan stops at the first
    // level that is not deeper.
    int end = row + 1;
    while (end < int(rows.size()) && rows[end].level > level)
        ++end;
    return end - 1;
}

// Whether the children of `parent` are in the list; `parentRow` is its proxy row (-1 for the
// top level or a hidden parent).
bool YDescendantsProxyModelPrivate::showsChildren(const QModelIndex &parent, int *parentRow) const
{
    if (!parent.isValid()) {
        *parentRow = -1;
        return true;
    }
    *parentRow = find(parent);
    // A visible but collapsed parent returns false and still reports its row, which the callers
    // need to update the parent's roles.
    return *parentRow >= 0 && rows[*parentRow].expanded;
}

// Rows first..last under `parent` with their visible subtrees. A row found in `states` keeps
// its state, any other starts in the default one.
void YDescendantsProxyModelPrivate::collect(std::vector<Row> &out, const QModelIndex &parent,
                                            int first, int last, int level,
                                            const States *states) const
{
    for (int r = first; r <= last; ++r) {
        const QModelIndex index = source()->index(r, 0, parent);
        if (!index.isValid())
            continue;
        bool expanded = expandsByDefault;
        if (states) {
            const auto it = states->constFind(index);
            if (it != states->constEnd())
                expanded = *it;
        }
        // The parent goes in before its descendants; this yields the depth-first order.
        out.push_back({index, level, expanded});
        if (expanded)
            collectAll(out, index, level + 1, states);
    }
}

void YDescendantsProxyModelPrivate::collectAll(std::vector<Row> &out, const QModelIndex &parent,
                                               int level, const States *states) const
{
    // Without children the range is 0 to -1, and collect() adds nothing.
    collect(out, parent, 0, source()->rowCount(parent) - 1, level, states);
}

YDescendantsProxyModelPrivate::States YDescendantsProxyModelPrivate::currentStates() const
{
    // Plain indexes as keys are good only until the source changes again, so the result has to be
    // used at once. Rows whose source row is gone are left out.
    States states;
    states.reserve(qsizetype(rows.size()));
    for (const Row &row : rows) {
        if (row.index.isValid())
            states.insert(row.index, row.expanded);
    }
    return states;
}

void YDescendantsProxyModelPrivate::rebuild(const States *states)
{
    // Emits nothing itself: the caller has to wrap it in a model reset or a layout change. Without
    // a source the list becomes empty.
    std::vector<Row> next;
    if (source())
        collectAll(next, QModelIndex(), 1, states);
    rows.swap(next);
}

void YDescendantsProxyModelPrivate::emitRowsChanged(int first, int last, const QList<int> &roles)
{
    // Lets onDataChanged() flush a run that has not started yet, which is still -1 to -1.
    if (first < 0 || last < first)
        return;
    Q_EMIT q->dataChanged(q->index(first, 0), q->index(last, 0), roles);
}

bool YDescendantsProxyModelPrivate::checkRow(int row, const char *function) const
{
    if (row >= 0 && row < int(rows.size()))
        return true;
    qCWarning(lcDescendants, "YDescendantsProxyModel::%s: row %d is out of range (%d rows)",
              function, row, int(rows.size()));
    return false;
}

void YDescendantsProxyModelPrivate::expand(int row)
{
    const QModelIndex index = rows[row].index;
    // A childless row would give beginInsertRows() an empty range.
    if (rows[row].expanded || !hasSourceChildren(index))
        return;
    std::vector<Row> children;
    // Collected before the announcement because it needs the count: row 4 with three visible
    // descendants announces rows 5 to 7. No states are passed, so the descendants start in the
    // default one.
    collectAll(children, index, rows[row].level + 1, nullptr);
    q->beginInsertRows(QModelIndex(), row + 1, row + int(children.size()));
    // Set between the begin and end calls, so that whoever handles the inserted rows already finds
    // the parent expanded.
    rows[row].expanded = true;
    rows.insert(rows.begin() + row + 1, std::make_move_iterator(children.begin()),
                std::make_move_iterator(children.end()));
    q->endInsertRows();
    emitRowsChanged(row, row, {YDescendantsProxyModel::ExpandedRole});
}

void YDescendantsProxyModelPrivate::collapse(int row)
{
    if (!rows[row].expanded)
        return;
    const int end = subtreeEnd(row);
    if (end == row) {
        // Nothing shown, so nothing the roles report changes.
        rows[row].expanded = false;
        return;
    }
    q->beginRemoveRows(QModelIndex(), row + 1, end);
    rows[row].expanded = false;
    // `end` is the last row to go, while erase() takes the position behind it, hence the + 1.
    rows.erase(rows.begin() + row + 1, rows.begin() + end + 1);
    q->endRemoveRows();
    emitRowsChanged(row, row, {YDescendantsProxyModel::ExpandedRole});
}

void YDescendantsProxyModelPrivate::connectSource(QAbstractItemModel *model)
{
    using M = QAbstractItemModel;
    auto on = [this, model](auto signal, auto slot) {
        // With q as context the slots run on its behalf, and the stored handles allow
        // disconnecting them earlier than its destruction would.
        connections.append(QObject::connect(model, signal, q, slot));
    };
    on(&M::dataChanged, [this](const QModelIndex &tl, const QModelIndex &br, const QList<int> &roles) {
        onDataChanged(tl, br, roles);
    });
    on(&M::rowsInserted, [this](const QModelIndex &p, int f, int l) { onRowsInserted(p, f, l); });
    on(&M::rowsAboutToBeRemoved,
       [this](const QModelIndex &p, int f, int l) { onRowsAboutToBeRemoved(p, f, l); });
    on(&M::rowsRemoved, [this](const QModelIndex &p, int f, int l) { onRowsRemoved(p, f, l); });
    on(&M::layoutAboutToBeChanged, [this] { onLayoutAboutToBeChanged(); });
    on(&M::layoutChanged, [this] { onLayoutChanged(); });
    on(&M::modelAboutToBeReset, [this] { onAboutToBeReset(); });
    on(&M::modelReset, [this] { onReset(); });
    // Moves and column changes are rare: a reset that keeps the expanded rows is enough.
    on(&M::rowsAboutToBeMoved, [this] { onAboutToBeReset(); });
    // Each handler that starts a reset needs its counterpart here to end it; the list is rebuilt
    // in the second one, when the source has its new shape.
    on(&M::rowsMoved, [this] { onResetKeepingStates(); });
    on(&M::columnsAboutToBeInserted, [this] { onAboutToBeReset(); });
    on(&M::columnsInserted, [this] { onResetKeepingStates(); });
    on(&M::columnsAboutToBeRemoved, [this] { onAboutToBeReset(); });
    on(&M::columnsRemoved, [this] { onResetKeepingStates(); });
    on(&M::columnsAboutToBeMoved, [this] { onAboutToBeReset(); });
    on(&M::columnsMoved, [this] { onResetKeepingStates(); });
    // The source is already being destroyed, so the list is emptied without asking it for
    // anything.
    on(&QObject::destroyed, [this] {
        q->beginResetModel();
        rows.clear();
        connections.clear();
        q->endResetModel();
    });
}

void YDescendantsProxyModelPrivate::onDataChanged(const QModelIndex &topLeft,
                                                  const QModelIndex &bottomRight,
                                                  const QList<int> &roles)
{
    // The list shows column 0, so a change that starts further right does not concern it.
    if (!topLeft.isValid() || topLeft.column() > 0)
        return;
    const QModelIndex parent = topLeft.parent();
    int parentRow = -1;
    if (!showsChildren(parent, &parentRow))
        return;
    // The source rows are one range, their proxy rows are not when subtrees lie between them.
    int runFirst = -1;
    int runLast = -1;
    for (int r = topLeft.row(); r <= bottomRight.row(); ++r) {
        const int proxyRow = find(source()->index(r, 0, parent));
        if (proxyRow < 0)
            continue;
        // Siblings at proxy rows 3, 4 and 8, with the children of row 4 in between, are reported
        // as 3 to 4 and then 8.
        if (runFirst >= 0 && proxyRow == runLast + 1) {
            runLast = proxyRow;
            continue;
        }
        emitRowsChanged(runFirst, runLast, roles);
        runFirst = runLast = proxyRow;
    }
    // The last run is still open when the loop ends.
    emitRowsChanged(runFirst, runLast, roles);
}

void YDescendantsProxyModelPrivate::onRowsInserted(const QModelIndex &parent, int first, int last)
{
    const int count = source()->rowCount(parent);
    // The source has the new rows by now: if 0 to 2 were inserted and the count is 3, the parent
    // was empty before.
    const bool wasEmpty = count == last - first + 1;
    int parentRow = -1;
    if (!showsChildren(parent, &parentRow)) {
        // The new rows stay hidden, but a visible parent has just become expandable.
        if (parentRow >= 0 && wasEmpty)
            emitRowsChanged(parentRow, parentRow, kStructureRoles);
        return;
    }

    const int level = parentRow < 0 ? 1 : rows[parentRow].level + 1;
    std::vector<Row> added;
    collect(added, parent, first, last, level, nullptr);
    int previousSibling = -1;
    // Directly below the parent; at the top level parentRow is -1 and this gives 0.
    int position = parentRow + 1;
    if (first > 0) {
        previousSibling = find(source()->index(first - 1, 0, parent));
        if (previousSibling < 0) {
            // The children of a shown parent are all in the list; if not, start over.
            q->beginResetModel();
            onResetKeepingStates();
            return;
        }
        // Behind the sibling's whole visible subtree: a sibling at row 2 whose subtree ends at 5
        // puts the new rows at 6.
        position = subtreeEnd(previousSibling) + 1;
    }
    if (!added.empty()) {
        q->beginInsertRows(QModelIndex(), position, position + int(added.size()) - 1);
        rows.insert(rows.begin() + position, std::make_move_iterator(added.begin()),
                    std::make_move_iterator(added.end()));
        q->endInsertRows();
    }

    if (parentRow >= 0 && wasEmpty)
        emitRowsChanged(parentRow, parentRow, kStructureRoles);
    // The sibling before an append is no longer the last one, for itself and its subtree.
    if (previousSibling >= 0 && last == count - 1)
        emitRowsChanged(previousSibling, subtreeEnd(previousSibling), kSiblingRoles);
}

void YDescendantsProxyModelPrivate::onRowsAboutToBeRemoved(const QModelIndex &parent, int first,
                                                           int last)
{
    removingFirst = removingLast = -1;
    int parentRow = -1;
    if (!showsChildren(parent, &parentRow))
        return;
    // Looked up now, while the source still has the rows; after the removal they can no longer be
    // found.
    const int start = find(source()->index(first, 0, parent));
    const int lastRow = find(source()->index(last, 0, parent));
    if (start < 0 || lastRow < start)
        return;
    removingFirst = start;
    // The rows below the last removed one go with it: with the first at 3 and the last at 5, whose
    // subtree ends at 8, rows 3 to 8 are announced.
    removingLast = subtreeEnd(lastRow);
    q->beginRemoveRows(QModelIndex(), removingFirst, removingLast);
}

void YDescendantsProxyModelPrivate::onRowsRemoved(const QModelIndex &parent, int first, int last)
{
    Q_UNUSED(last)
    if (removingFirst >= 0) {
        // Has to come before any find(): the indexes of the removed rows are invalid now, their
        // paths are empty, and the list would not be sorted with them in it.
        rows.erase(rows.begin() + removingFirst, rows.begin() + removingLast + 1);
        removingFirst = removingLast = -1;
        q->endRemoveRows();
    }

    const int count = source()->rowCount(parent);
    int parentRow = -1;
    const bool shown = showsChildren(parent, &parentRow);
    // The parent's `expanded` flag stays set, so rows inserted under it later are shown again.
    if (parentRow >= 0 && count == 0)
        emitRowsChanged(parentRow, parentRow, kStructureRoles);
    // Removing the tail makes the sibling before it the last one.
    if (shown && first > 0 && first == count) {
        // Removing rows 3 and 4 of five leaves a count of 3, equal to `first`, so row 2 is now the
        // last one.
        const int previousSibling = find(source()->index(first - 1, 0, parent));
        if (previousSibling >= 0)
            emitRowsChanged(previousSibling, subtreeEnd(previousSibling), kSiblingRoles);
    }
}

void YDescendantsProxyModelPrivate::onLayoutAboutToBeChanged()
{
    // Sent before the persistent indexes are read, because views may create some in response.
    Q_EMIT q->layoutAboutToBeChanged();
    layoutProxyIndexes = q->persistentIndexList();
    layoutSourceIndexes.clear();
    layoutSourceIndexes.reserve(layoutProxyIndexes.size());
    // The persistent source indexes follow the rows to their new places; proxy row numbers could
    // not.
    for (const QModelIndex &index : std::as_const(layoutProxyIndexes))
        layoutSourceIndexes.append(q->mapToSource(index));
}

// The list is rebuilt from the new tree with the same rows expanded; a row whose new place is
// under a collapsed one drops out, and its persistent indexes become invalid.
void YDescendantsProxyModelPrivate::onLayoutChanged()
{
    // The stored indexes already point to the new places, so the states are keyed by them. The
    // list itself is still in the old order and must be rebuilt before find() can search it.
    const States states = currentStates();
    rebuild(&states);
    QModelIndexList moved;
    moved.reserve(layoutSourceIndexes.size());
    for (const QPersistentModelIndex &sourceIndex : std::as_const(layoutSourceIndexes)) {
        const int row = find(sourceIndex);
        moved.append(row >= 0 ? q->index(row, 0) : QModelIndex());
    }
    // Both lists run in parallel: entry n of `moved` replaces entry n of layoutProxyIndexes.
    q->changePersistentIndexList(layoutProxyIndexes, moved);
    layoutProxyIndexes.clear();
    layoutSourceIndexes.clear();
    Q_EMIT q->layoutChanged();
}

void YDescendantsProxyModelPrivate::onResetKeepingStates()
{
    // The reset must have been begun by the caller; it ends here.
    const States states = currentStates();
    rebuild(&states);
    q->endResetModel();
}

void YDescendantsProxyModelPrivate::onReset()
{
    // A source reset invalidates persistent indexes, so there are no states left to carry over.
    rebuild(nullptr);
    q->endResetModel();
}

YDescendantsProxyModel::YDescendantsProxyModel(QObject *parent)
    : QAbstractProxyModel(parent)
    , d(std::make_unique<YDescendantsProxyModelPrivate>(this))
{
}

YDescendantsProxyModel::~YDescendantsProxyModel()
{
    // The slots use the private object, which is destroyed before the QObject base would cut the
    // connections itself.
    for (const QMetaObject::Connection &connection : std::as_const(d->connections))
        disconnect(connection);
}

void YDescendantsProxyModel::setSourceModel(QAbstractItemModel *model)
{
    if (model == sourceModel())
        return;
    beginResetModel();
    for (const QMetaObject::Connection &connection : std::as_const(d->connections))
        disconnect(connection);
    d->connections.clear();
    // The rows refer to the old model and must be gone before the new one is set.
    d->rows.clear();
    QAbstractProxyModel::setSourceModel(model);
    if (model) {
        d->connectSource(model);
        const QHash<int, QByteArray> names = model->roleNames();
        for (auto it = names.cbegin(); it != names.cend(); ++it) {
            // Relies on the descendant roles having consecutive numbers. The source stays in use,
            // but data() answers these roles itself.
            if (it.key() >= LevelRole && it.key() <= ExpandedRole)
                qCWarning(lcDescendants,
                          "YDescendantsProxyModel: source role %d (\"%s\") is hidden by a "
                          "descendant role",
                          it.key(), it.value().constData());
        }
    }
    // Reads the source through the base class, so it has to follow setSourceModel() there.
    d->rebuild(nullptr);
    endResetModel();
}

bool YDescendantsProxyModel::expandsByDefault() const
{
    return d->expandsByDefault;
}

void YDescendantsProxyModel::setExpandsByDefault(bool expands)
{
    if (d->expandsByDefault == expands)
        return;
    beginResetModel();
    d->expandsByDefault = expands;
    // Rows expanded or collapsed one by one lose that state; each starts in the new default.
    d->rebuild(nullptr);
    endResetModel();
    Q_EMIT expandsByDefaultChanged();
}

void YDescendantsProxyModel::toggleChildren(int row)
{
    if (!d->checkRow(row, "toggleChildren"))
        return;
    // An expanded row without children goes to expand(), which does nothing; collapse() would
    // clear its flag and hide children that arrive later.
    if (d->rows[row].expanded && d->hasSourceChildren(d->rows[row].index))
        d->collapse(row);
    else
        d->expand(row);
}

void YDescendantsProxyModel::expandChildren(int row)
{
    if (d->checkRow(row, "expandChildren"))
        d->expand(row);
}

void YDescendantsProxyModel::collapseChildren(int row)
{
    if (d->checkRow(row, "collapseChildren"))
        d->collapse(row);
}

QModelIndex YDescendantsProxyModel::mapToSource(const QModelIndex &proxyIndex) const
{
    if (!proxyIndex.isValid() || proxyIndex.model() != this || proxyIndex.row() >= rowCount())
        return {};
    return d->rows[proxyIndex.row()].index;
}

QModelIndex YDescendantsProxyModel::mapFromSource(const QModelIndex &sourceIndex) const
{
    // Other columns have no place in the list, so they map to an invalid index.
    if (!sourceIndex.isValid() || sourceIndex.model() != sourceModel() || sourceIndex.column() != 0)
        return {};
    const int row = d->find(sourceIndex);
    return row < 0 ? QModelIndex() : createIndex(row, 0);
}

QModelIndex YDescendantsProxyModel::index(int row, int column, const QModelIndex &parent) const
{
    if (parent.isValid() || column != 0 || row < 0 || row >= rowCount())
        return {};
    return createIndex(row, column);
}

QModelIndex YDescendantsProxyModel::parent(const QModelIndex &child) const
{
    Q_UNUSED(child)
    return {};
}

int YDescendantsProxyModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(d->rows.size());
}

int YDescendantsProxyModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 1;
}

bool YDescendantsProxyModel::hasChildren(const QModelIndex &parent) const
{
    // The base class would ask the source, where a listed row may have children; in the flat list
    // no row has any.
    return !parent.isValid() && !d->rows.empty();
}

QVariant YDescendantsProxyModel::data(const QModelIndex &index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Row &row = d->rows[index.row()];
    switch (role) {
    case LevelRole:
        return row.level;
    case HasSiblingsRole: {
        // One flag per level, outermost ancestor first and the row itself last: the first of two
        // children under the last top-level row gives false, true.
        QVariantList flags(row.level);
        QModelIndex ancestor = row.index;
        for (int depth = row.level - 1; depth >= 0 && ancestor.isValid(); --depth) {
            flags[depth] = ancestor.row() < sourceModel()->rowCount(ancestor.parent()) - 1;
            ancestor = ancestor.parent();
        }
        return flags;
    }
    case ExpandableRole:
        // Asked from the source each time, which is why the handlers have to announce the role
        // when a parent gains its first child or loses its last.
        return d->hasSourceChildren(row.index);
    case ExpandedRole:
        return row.expanded && d->hasSourceChildren(row.index);
    default:
        return sourceModel()->data(row.index, role);
    }
}

bool YDescendantsProxyModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    // The structure roles are computed; expanding goes through toggleChildren().
    if (role >= LevelRole && role <= ExpandedRole)
        return false;
    return QAbstractProxyModel::setData(index, value, role);
}

QHash<int, QByteArray> YDescendantsProxyModel::roleNames() const
{
    QHash<int, QByteArray> names = sourceModel() ? sourceModel()->roleNames()
                                                 : QAbstractItemModel::roleNames();
    // Inserted after the source's names, so that these win where a role number is used twice.
    names.insert(LevelRole, QByteArrayLiteral("yDescendantLevel"));
    names.insert(HasSiblingsRole, QByteArrayLiteral("yDescendantHasSiblings"));
    names.insert(ExpandableRole, QByteArrayLiteral("yDescendantExpandable"));
    names.insert(ExpandedRole, QByteArrayLiteral("yDescendantExpanded"));
    return names;
}
