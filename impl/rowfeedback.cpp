/*
 * Rounds a row's corners where it stands at the end of a card, and tints its background by the
 * state of its control. Rows with the same parent share one SiblingTracker, found through a static
 * map, which keeps the counting children in order and tells the affected rows when the ends move.
 * RowFeedback joins the tracker of its control's parent, turns the answer into first and last
 * flags, and writes the corner radii. Control states, theme and platform changes lead to the tint.
 * Nothing is written to the background before componentComplete has run.
 */
#include "rowfeedback.h"

#include "rowplatform.h"
#include "themecolors.h"

#include <QMetaProperty>
#include <QQmlEngine>
#include <QTimer>
#include <QVariantAnimation>
#include <QtQuick/private/qquickitem_p.h>


namespace {
// One entry per parent item. An entry is made by attach and removed when the tracker's last row
// leaves or the parent is destroyed.
QHash<QQuickItem *, SiblingTracker *> &trackers()
{
    static QHash<QQuickItem *, SiblingTracker *> map;
    return map;
}

constexpr QQuickItemPrivate::ChangeTypes kChildChanges =
    QQuickItemPrivate::Visibility | QQuickItemPrivate::Geometry | QQuickItemPrivate::SiblingOrder;

bool counts(QQuickItem *item)
{
    // isVisible() is the effective visibility, so children of a hidden parent do not count either.
    return item->isVisible() && item->height() != 0;
}
} // namespace

SiblingTracker::SiblingTracker(QQuickItem *parent)
    : m_parent(parent)
{
    QQuickItemPrivate::get(parent)->addItemChangeListener(this, QQuickItemPrivate::Children | QQuickItemPrivate::Destroyed);
    const auto children = parent->childItems();
    for (QQuickItem *child : children)
        listen(child, true);
    readOrder();
}

SiblingTracker::~SiblingTracker()
{
    if (!m_parent)
        return;
    QQuickItemPrivate::get(m_parent)->removeItemChangeListener(this, QQuickItemPrivate::Children | QQuickItemPrivate::Destroyed);
    const auto children = m_parent->childItems();
    for (QQuickItem *child : children)
        listen(child, false);
}

SiblingTracker *SiblingTracker::attach(QQuickItem *parent, RowFeedback *feedback)
{
    // A reference into the map, so assigning the new tracker also stores it. Nothing may change
    // the map in between.
    SiblingTracker *&tracker = trackers()[parent];
    if (!tracker)
        tracker = new SiblingTracker(parent);
    tracker->m_feedbacks.insert(feedback->control(), feedback);
    return tracker;
}

// The control is passed in because the feedback may already have a different one by now; it must
// be the key used in attach. The tracker may delete itself here, so the caller must not use its
// pointer afterwards.
void SiblingTracker::detach(RowFeedback *feedback, QQuickItem *control)
{
    // Another feedback may have taken over this control's entry, which then has to stay.
    if (m_feedbacks.value(control) == feedback)
        m_feedbacks.remove(control);
    m_listWatchers.remove(feedback);
    if (m_feedbacks.isEmpty()) {
        if (m_parent)
            trackers().remove(m_parent);
        delete this;
    }
}

void SiblingTracker::watchList(RowFeedback *feedback, bool watch)
{
    if (watch)
        m_listWatchers.insert(feedback);
    else
        m_listWatchers.remove(feedback);
}

QList<QObject *> SiblingTracker::visibleItems()
{
    // Built again only when read after a change, so a run of changes costs one rebuild.
    if (m_dirty) {
        m_visible.clear();
        for (const auto &entry : m_counting)
            m_visible.append(entry.second);
        m_dirty = false;
    }
    return m_visible;
}

void SiblingTracker::listen(QQuickItem *child, bool on)
{
    if (on)
        QQuickItemPrivate::get(child)->addItemChangeListener(this, kChildChanges);
    else
        QQuickItemPrivate::get(child)->removeItemChangeListener(this, kChildChanges);
}

// The children's places, from their order in the parent.
void SiblingTracker::readOrder()
{
    // Each child gets a key, even one that does not count. With heights 40, 0 and 40 the keys are
    // 0, 1 and 2, and m_counting holds 0 and 2. When the middle child grows, recount adds it at 1
    // and no other key has to change.
    m_keys.clear();
    m_counting.clear();
    m_nextKey = 0;
    if (m_parent) {
        const auto children = m_parent->childItems();
        for (QQuickItem *child : children) {
            m_keys.insert(child, m_nextKey);
            if (counts(child))
                m_counting.emplace(m_nextKey, child);
            ++m_nextKey;
        }
    }
    changed();
}

void SiblingTracker::recount(QQuickItem *child)
{
    const auto key = m_keys.constFind(child);
    if (key == m_keys.constEnd())
        return;
    // Repeating either step is harmless: emplace keeps an existing entry, and erasing an absent
    // key does nothing.
    if (counts(child))
        m_counting.emplace(key.value(), child);
    else
        m_counting.erase(key.value());
    changed();
}

void SiblingTracker::itemChildAdded(QQuickItem *, QQuickItem *child)
{
    listen(child, true);
    // Children come at the end; one placed elsewhere renumbers them all.
    if (m_parent->childItems().constLast() != child) {
        readOrder();
        return;
    }
    m_keys.insert(child, m_nextKey++);
    recount(child);
}

void SiblingTracker::itemChildRemoved(QQuickItem *, QQuickItem *child)
{
    listen(child, false);
    const auto key = m_keys.find(child);
    if (key == m_keys.end())
        return;
    // The removed key leaves a gap. Only the order of the keys matters, so the others keep theirs.
    m_counting.erase(key.value());
    m_keys.erase(key);
    changed();
}

void SiblingTracker::itemVisibilityChanged(QQuickItem *item)
{
    recount(item);
}

void SiblingTracker::itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry)
{
    // Only a height becoming or ceasing to be zero matters.
    if (change.heightChange() && (oldGeometry.height() == 0) != (item->height() == 0))
        recount(item);
}

void SiblingTracker::itemSiblingOrderChanged(QQuickItem *)
{
    // One move tells every child after it: the order is read again once, after the move.
    if (m_reorderPending)
        return;
    m_reorderPending = true;
    // With the tracker as context, the call is dropped if the tracker is deleted before it runs.
    QTimer::singleShot(0, this, [this] {
        m_reorderPending = false;
        readOrder();
    });
}

void SiblingTracker::itemDestroyed(QQuickItem *item)
{
    if (item != m_parent)
        return;
    // The rows go with their parent; until then they see no siblings.
    trackers().remove(m_parent);
    // Cleared before readOrder, which then finds no children and empties both maps. The tracker
    // itself lives on until its rows detach.
    m_parent = nullptr;
    readOrder();
}

void SiblingTracker::changed()
{
    m_dirty = true;
    QQuickItem *first = m_counting.empty() ? nullptr : m_counting.begin()->second;
    QQuickItem *last = m_counting.empty() ? nullptr : m_counting.rbegin()->second;
    // Old and new ends together. If A is hidden in A, B, C, the four are A, C, B, C: A loses its
    // place, B gains it, and C is told twice, which updatePlace ignores as no change.
    const QQuickItem *affected[] = {m_first, m_last, first, last};
    m_first = first;
    m_last = last;
    // Only the rows whose place at an end changed, and whoever reads the list.
    QList<QPointer<RowFeedback>> told;
    for (const QQuickItem *item : affected) {
        if (RowFeedback *feedback = item ? m_feedbacks.value(const_cast<QQuickItem *>(item)) : nullptr)
            told.append(feedback);
    }
    for (RowFeedback *feedback : std::as_const(m_listWatchers))
        told.append(feedback);
    // Rows are told from a copy of guarded pointers, since a handler may delete a row or change
    // the watcher set.
    for (const QPointer<RowFeedback> &feedback : std::as_const(told)) {
        if (!feedback)
            continue;
        feedback->siblingsChanged();
        if (m_listWatchers.contains(feedback))
            feedback->visibleListChanged();
    }
}

RowFeedback::RowFeedback(QObject *parent)
    : QObject(parent)
{
}

RowFeedback::~RowFeedback()
{
    if (m_tracker)
        m_tracker->detach(this, m_trackedControl);
    if (RowPlatform *platform = RowPlatform::instance(nullptr))
        platform->removeFeedback(this);
}

void RowFeedback::setControl(QQuickItem *control)
{
    if (m_control == control)
        return;
    for (const QMetaObject::Connection &connection : std::as_const(m_stateConnections))
        disconnect(connection);
    m_stateConnections.clear();
    disconnect(m_parentConnection);
    m_control = control;
    if (control) {
        // The states the tint shows; `down` (pressed, or held down by the application) only where
        // the control is a button.
        const QMetaObject *mo = control->metaObject();
        // Looked up by its text, so updateTint() has to stay a slot with this exact signature.
        const QMetaMethod slot = staticMetaObject.method(staticMetaObject.indexOfSlot("updateTint()"));
        // The order is fixed: updateTint reads these as states 0, 1 and 2. A property the control
        // lacks stays invalid and reads as off.
        const char *const names[] = {"down", "visualFocus", "hovered"};
        for (int i = 0; i < 3; ++i) {
            m_state[i] = mo->property(mo->indexOfProperty(names[i]));
            if (m_state[i].hasNotifySignal())
                m_stateConnections.append(connect(control, m_state[i].notifySignal(), this, slot));
        }
        m_stateConnections.append(connect(control, &QQuickItem::enabledChanged, this, &RowFeedback::updateTint));
        m_parentConnection = connect(control, &QQuickItem::parentChanged, this, &RowFeedback::updateParent);
    }
    Q_EMIT controlChanged();
    updateParent();
    updateTint();
}

QVariant RowFeedback::visibleItems() const
{
    return QVariant::fromValue(m_tracker ? m_tracker->visibleItems() : QList<QObject *>());
}

void RowFeedback::componentComplete()
{
    // Set first, because writeCorners and updateTint return early without it.
    m_complete = true;
    // The background's colour and corners, written as the row's state changes.
    if (QObject *background = parent()) {
        const QMetaObject *mo = background->metaObject();
        m_color = mo->property(mo->indexOfProperty("color"));
        m_corners = mo->property(mo->indexOfProperty("corners")).read(background).value<QObject *>();
    }
    if (RowPlatform *platform = RowPlatform::instance(qmlEngine(this)))
        platform->addFeedback(this);
    updatePlace();
    // Needed besides updatePlace, which writes only on a change: the place may have been settled
    // before completion, when writing was still blocked.
    writeCorners();
    updateTint();
}

void RowFeedback::siblingsChanged()
{
    updatePlace();
}

void RowFeedback::platformChanged()
{
    // The radius, tablet mode and animation duration all come from the platform's metrics.
    writeCorners();
    updateTint();
}

void RowFeedback::visibleListChanged()
{
    Q_EMIT visibleItemsChanged();
}

void RowFeedback::connectNotify(const QMetaMethod &signal)
{
    // m_listWatchers is a count of connections here. It is raised before m_tracker is tested, so
    // that connections made without a tracker are counted too, and updateParent registers them
    // later.
    if (signal == QMetaMethod::fromSignal(&RowFeedback::visibleItemsChanged) && m_listWatchers++ == 0 && m_tracker)
        m_tracker->watchList(this, true);
}

void RowFeedback::disconnectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&RowFeedback::visibleItemsChanged) && --m_listWatchers == 0 && m_tracker)
        m_tracker->watchList(this, false);
}

void RowFeedback::updateParent()
{
    QQuickItem *parent = m_control ? m_control->parentItem() : nullptr;
    if (parent == m_parent && (m_tracker || !parent))
        return;
    if (m_tracker) {
        m_tracker->detach(this, m_trackedControl);
        m_tracker = nullptr;
    }
    disconnect(m_roundConnection);
    m_parent = parent;
    if (parent) {
        // Remembered as the key for detach, as m_control may change before then.
        m_trackedControl = m_control;
        m_tracker = SiblingTracker::attach(parent, this);
        if (m_listWatchers > 0)
            m_tracker->watchList(this, true);
        const QMetaObject *mo = parent->metaObject();
        const QMetaProperty round = mo->property(mo->indexOfProperty("_roundCorners"));
        if (round.hasNotifySignal())
            m_roundConnection = connect(parent, round.notifySignal(), this,
                                        staticMetaObject.method(staticMetaObject.indexOfSlot("updateRoundCorners()")));
    }
    // Run even if the new parent gives the same answer, because the place must be read from the
    // new tracker.
    updateRoundCorners();
    Q_EMIT visibleItemsChanged();
}

// Only rows placed directly in a card's column, and only while the card asks for it.
void RowFeedback::updateRoundCorners()
{
    // A parent without this property gives an invalid value, which reads as false.
    const bool round = m_parent && m_parent->property("_roundCorners").toBool();
    if (round != m_roundCorners) {
        m_roundCorners = round;
        Q_EMIT roundCornersChanged();
    }
    updatePlace();
}

void RowFeedback::updatePlace()
{
    // A row that is the only counting child is both first and last, and gets all four corners
    // rounded.
    const bool first = m_roundCorners && m_tracker && m_tracker->first() == m_control;
    const bool last = m_roundCorners && m_tracker && m_tracker->last() == m_control;
    if (first == m_first && last == m_last)
        return;
    // Stored before the signal, so that handlers see the new place.
    m_first = first;
    m_last = last;
    Q_EMIT placeChanged();
    writeCorners();
}

void RowFeedback::writeCorners()
{
    QObject *corners = m_corners;
    RowPlatform *platform = RowPlatform::instance(qmlEngine(this));
    if (!m_complete || !corners || !platform)
        return;
    // Shared by all rows: the properties are looked up again only when the corners object is of
    // another type.
    static const QMetaObject *cornersType = nullptr;
    static QMetaProperty radii[4];
    if (cornersType != corners->metaObject()) {
        cornersType = corners->metaObject();
        const char *const names[] = {"topLeftRadius", "topRightRadius", "bottomLeftRadius", "bottomRightRadius"};
        for (int i = 0; i < 4; ++i)
            radii[i] = cornersType->property(cornersType->indexOfProperty(names[i]));
    }
    const qreal radius = platform->metrics().smallSpacing;
    // Indexes 0 and 1 are the top corners, 2 and 3 the bottom ones. With a radius of 4, a first
    // row that is not last gets 4, 4, 0, 0.
    for (int i = 0; i < 4; ++i)
        radii[i].write(corners, (i < 2 ? m_first : m_last) ? radius : 0);
}

// The text colour at the alpha of the row's state, and every change of it animated.
void RowFeedback::updateTint()
{
    QObject *background = parent();
    RowPlatform *platform = RowPlatform::instance(qmlEngine(this));
    if (!m_complete || !background || !platform)
        return;
    qreal alpha = 0;
    auto state = [this](int which) { return m_state[which].isValid() && m_state[which].read(m_control).toBool(); };
    // The strongest state wins and alphas do not add up: a row both held down and hovered gets
    // 0.2. A disabled row stays at 0.
    if (m_control && m_control->isEnabled()) {
        if (state(0))
            alpha = 0.2;
        else if (state(1))
            alpha = 0.1;
        else if (state(2) && !platform->metrics().tabletMode)
            alpha = 0.07;
    }
    QObject *theme = m_control ? ThemeColors::theme(m_control, true) : nullptr;
    if (theme && !m_themeConnection)
        m_themeConnection = connect(theme, ThemeColors::changedSignal(), this,
                                    staticMetaObject.method(staticMetaObject.indexOfSlot("updateTint()")));
    QColor tint = theme ? ThemeColors::color(theme, ThemeColors::Text) : QColor(Qt::black);
    // At rest the text colour is kept at alpha 0, so with an unchanged theme a fade alters only
    // the alpha.
    tint.setAlphaF(alpha);
    if (tint == m_tint)
        return;
    // The first tint is set at once, and so is every tint when the duration is 0.
    const bool animate = m_tint.isValid() && platform->metrics().shortDuration > 0;
    m_tint = tint;
    if (!animate) {
        // A running animation would otherwise write over the new colour.
        if (m_animation)
            m_animation->stop();
        m_color.write(background, tint);
        return;
    }
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &value) { m_color.write(parent(), value); });
    }
    m_animation->stop();
    // Starts from the colour now shown, not the last target. A fade towards 0.2 interrupted at 0.1
    // goes on from 0.1, without a jump.
    m_animation->setStartValue(m_color.read(background));
    m_animation->setEndValue(tint);
    m_animation->setDuration(platform->metrics().shortDuration);
    m_animation->start();
}
