/*
 * Tracks where an item's origin lies in the scene and announces a coordinate only when its value
 * differs. The attached object puts one listener on the item and on its ancestors; a move or a new
 * parent anywhere in that chain leads to a fresh mapToScene(). The stored chain must match the
 * actual registrations, because later removals go by it.
 */
#include "sceneposition.h"

#include "tavinorologging.h"

#include <QPointer>
#include <QQuickItem>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

#include <algorithm>
#include <vector>

namespace {
constexpr QQuickItemPrivate::ChangeTypes kWatched =
    QQuickItemPrivate::Geometry | QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed;
}

// Listens to the item and its ancestors directly rather than through signal connections:
// one registration per item, and only position changes lead to work.
class ScenePositionPrivate : public QQuickItemChangeListener
{
public:
    explicit ScenePositionPrivate(ScenePosition *q) : q(q) { }
    ~ScenePositionPrivate() override { unwatch(); }

    ScenePosition *q;
    QPointer<QQuickItem> item;
    // The item first, then its ancestors up to the root; an entry turns null when its item is
    // gone.
    std::vector<QPointer<QQuickItem>> chain;
    QPointF position;

    void watch();
    void unwatch();
    void update();

    void itemGeometryChanged(QQuickItem *, QQuickGeometryChange change, const QRectF &) override
    {
        // A pure resize leaves the origin where it is.
        if (change.positionChange())
            update();
    }
    void itemParentChanged(QQuickItem *, QQuickItem *) override
    {
        // The chain is rebuilt before the position, so that later moves of the new ancestors are
        // heard as well.
        watch();
        update();
    }
    void itemDestroyed(QQuickItem *destroyed) override
    {
        // The dying item drops its listeners itself.
        for (auto &entry : chain) {
            if (entry == destroyed)
                entry = nullptr;
        }
        // Without the item there is nothing to follow, so the surviving ancestors must drop this
        // listener too.
        if (destroyed == item)
            unwatch();
    }
};

void ScenePositionPrivate::watch()
{
    // Only the part of the chain that changed is touched: the item that reports a new parent
    // is notifying its listeners at that moment and stays registered.
    std::vector<QPointer<QQuickItem>> next;
    for (QQuickItem *current = item; current; current = current->parentItem())
        next.emplace_back(current);
    for (const QPointer<QQuickItem> &entry : chain) {
        if (entry && std::find(next.begin(), next.end(), entry) == next.end())
            QQuickItemPrivate::get(entry)->removeItemChangeListener(this, kWatched);
    }
    for (const QPointer<QQuickItem> &entry : next) {
        if (std::find(chain.begin(), chain.end(), entry) == chain.end())
            QQuickItemPrivate::get(entry)->addItemChangeListener(this, kWatched);
    }
    chain = std::move(next);
}

void ScenePositionPrivate::unwatch()
{
    for (const QPointer<QQuickItem> &entry : chain) {
        if (entry)
            QQuickItemPrivate::get(entry)->removeItemChangeListener(this, kWatched);
    }
    chain.clear();
}

void ScenePositionPrivate::update()
{
    const QPointF next = item ? item->mapToScene(QPointF()) : QPointF();
    const QPointF before = position;
    // Stored before the signals, so a handler reads the new value. An ancestor moving from x 10 to
    // 30 above an item at 5 takes x from 15 to 35, and yChanged stays silent.
    position = next;
    if (before.x() != next.x())
        Q_EMIT q->xChanged();
    if (before.y() != next.y())
        Q_EMIT q->yChanged();
}

ScenePosition::ScenePosition(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ScenePositionPrivate>(this))
{
    d->item = qobject_cast<QQuickItem *>(parent);
    if (!d->item) {
        qCWarning(lcTavinoro) << "ScenePosition only follows items, not" << parent;
        return;
    }
    d->watch();
    // The first value is set without signals: nothing can be connected during construction.
    d->position = d->item->mapToScene(QPointF());
}

ScenePosition::~ScenePosition() = default;

ScenePosition *ScenePosition::qmlAttachedProperties(QObject *object)
{
    return new ScenePosition(object);
}

qreal ScenePosition::x() const
{
    return d->position.x();
}

qreal ScenePosition::y() const
{
    return d->position.y();
}
