/*
 * Implements a rectangle item whose corners, border and shadow are edited through three grouped
 * property objects. A group setter replaces NaN, drops equal values, stores the rest and emits the
 * group's one signal through its notifier. That signal schedules a repaint of the item, and on the
 * next frame updatePaintNode() gathers all properties into one style with boxStyle() and hands it
 * to the box node. Raw values stay in the properties as written; limits that depend on the item's
 * size are applied only in boxStyle().
 */
#include "shadowedrectangle.h"

#include "gfxbox.h"
#include "tavinorologging.h"

#include <QQuickWindow>

#include <algorithm>
#include <cmath>

namespace {
// Delivers a group's shared change signal. A change made while the signal is being delivered
// (one member bound to another) is announced again once the delivery is over: announced from
// inside it, the binding that made the change would be re-entered, which QML reports as a
// binding loop.
class ChangeNotifier
{
public:
    // Calls emitChanged at least once unless a delivery is already running; the value must be
    // stored before this call, since handlers read it back at once.
    template<typename Emit>
    void notify(Emit emitChanged)
    {
        // A nested call only leaves a mark. The outer loop picks it up, so several nested changes
        // within one round cost a single further emission.
        if (m_delivering) {
            m_pending = true;
            return;
        }
        m_delivering = true;
        int rounds = 0;
        do {
            // Cleared before emitting, so that afterwards it tells only of changes made during
            // this round.
            m_pending = false;
            emitChanged();
        } while (m_pending && ++rounds < kMaxRounds);
        m_delivering = false;
        // Reached with the mark still set only after 16 emissions that each caused another change.
        // The mark is dropped so the next write starts afresh; the values keep their last state.
        if (m_pending) {
            m_pending = false;
            qCWarning(lcTavinoro) << "Members of a group keep changing each other; giving up";
        }
    }

private:
    // Bounds bindings that never settle, such as two members that each set the other to one more
    // than itself.
    static constexpr int kMaxRounds = 16;
    bool m_delivering = false;
    bool m_pending = false;
};

// NaN cannot be compared, so it would announce a change on every write.
qreal sanitized(qreal value, qreal fallback)
{
    return std::isnan(value) ? fallback : value;
}
} // namespace

class CornerRadiiPrivate
{
public:
    // Negative means unset. Zero is a real value and gives a square corner even when the
    // rectangle's radius is larger.
    qreal topLeft = -1;
    qreal topRight = -1;
    qreal bottomLeft = -1;
    qreal bottomRight = -1;
    ChangeNotifier notifier;
};

CornerRadii::CornerRadii(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<CornerRadiiPrivate>())
{
}

CornerRadii::~CornerRadii() = default;

// Generates a getter and setter for one corner. NaN becomes -1, so an undefined result falls back
// to the common radius rather than to a square corner.
#define VELMORA_CORNER(getter, setter, member)                                                     \
    qreal CornerRadii::getter() const { return d->member; }                                        \
    void CornerRadii::setter(qreal radius)                                                         \
    {                                                                                              \
        radius = sanitized(radius, -1);                                                            \
        if (d->member == radius)                                                                   \
            return;                                                                                \
        d->member = radius;                                                                        \
        d->notifier.notify([this] { Q_EMIT changed(); });                                          \
    }
VELMORA_CORNER(topLeftRadius, setTopLeftRadius, topLeft)
VELMORA_CORNER(topRightRadius, setTopRightRadius, topRight)
VELMORA_CORNER(bottomLeftRadius, setBottomLeftRadius, bottomLeft)
VELMORA_CORNER(bottomRightRadius, setBottomRightRadius, bottomRight)
#undef VELMORA_CORNER

class BorderGroupPrivate
{
public:
    qreal width = 0;
    QColor color = Qt::black;
    ChangeNotifier notifier;
};

BorderGroup::BorderGroup(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<BorderGroupPrivate>())
{
}

BorderGroup::~BorderGroup() = default;

qreal BorderGroup::width() const { return d->width; }
void BorderGroup::setWidth(qreal width)
{
    // NaN counts as no border. Negative widths are kept here and raised to zero in boxStyle().
    width = sanitized(width, 0);
    if (d->width == width)
        return;
    d->width = width;
    d->notifier.notify([this] { Q_EMIT changed(); });
}
QColor BorderGroup::color() const { return d->color; }
void BorderGroup::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    d->color = color;
    d->notifier.notify([this] { Q_EMIT changed(); });
}

class ShadowGroupPrivate
{
public:
    qreal size = 0;
    qreal xOffset = 0;
    qreal yOffset = 0;
    // Black at about half opacity; with the default size and offsets of zero it has no extent
    // beyond the box.
    QColor color = QColor(0, 0, 0, 0x80);
    ChangeNotifier notifier;
};

ShadowGroup::ShadowGroup(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ShadowGroupPrivate>())
{
}

ShadowGroup::~ShadowGroup() = default;

// Generates a getter and setter for one length. Negative values pass, which the offsets need in
// order to point left or up.
#define VELMORA_SHADOW_LENGTH(getter, setter, member)                                              \
    qreal ShadowGroup::getter() const { return d->member; }                                        \
    void ShadowGroup::setter(qreal value)                                                          \
    {                                                                                              \
        value = sanitized(value, 0);                                                               \
        if (d->member == value)                                                                    \
            return;                                                                                \
        d->member = value;                                                                         \
        d->notifier.notify([this] { Q_EMIT changed(); });                                          \
    }
VELMORA_SHADOW_LENGTH(size, setSize, size)
VELMORA_SHADOW_LENGTH(xOffset, setXOffset, xOffset)
VELMORA_SHADOW_LENGTH(yOffset, setYOffset, yOffset)
#undef VELMORA_SHADOW_LENGTH

QColor ShadowGroup::color() const { return d->color; }
void ShadowGroup::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    d->color = color;
    d->notifier.notify([this] { Q_EMIT changed(); });
}

class ShadowedRectanglePrivate
{
public:
    QColor color = Qt::white;
    qreal radius = 0;
    CornerRadii *corners = nullptr;
    BorderGroup *border = nullptr;
    ShadowGroup *shadow = nullptr;
};

ShadowedRectangle::ShadowedRectangle(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<ShadowedRectanglePrivate>())
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
    // The item is the parent and frees the groups; they exist from here on, so the getters never
    // return null.
    d->corners = new CornerRadii(this);
    d->border = new BorderGroup(this);
    d->shadow = new ShadowGroup(this);
    // Calls to update() are merged, so changing several members between two frames leads to one
    // repaint.
    connect(d->corners, &CornerRadii::changed, this, &QQuickItem::update);
    connect(d->border, &BorderGroup::changed, this, &QQuickItem::update);
    connect(d->shadow, &ShadowGroup::changed, this, &QQuickItem::update);
}

ShadowedRectangle::~ShadowedRectangle() = default;

QColor ShadowedRectangle::color() const { return d->color; }
void ShadowedRectangle::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    d->color = color;
    update();
    Q_EMIT colorChanged();
}
qreal ShadowedRectangle::radius() const { return d->radius; }
void ShadowedRectangle::setRadius(qreal radius)
{
    radius = sanitized(radius, 0);
    if (d->radius == radius)
        return;
    d->radius = radius;
    update();
    Q_EMIT radiusChanged();
}
CornerRadii *ShadowedRectangle::corners() const { return d->corners; }
BorderGroup *ShadowedRectangle::border() const { return d->border; }
ShadowGroup *ShadowedRectangle::shadow() const { return d->shadow; }

GfxBoxStyle ShadowedRectangle::boxStyle() const
{
    const QSizeF size = this->size();
    // With radius 8, an own value of -1 gives 8, 0 gives 0 and 12 gives 12.
    auto corner = [this](qreal own) { return own >= 0 ? own : d->radius; };
    GfxBoxStyle style;
    style.color = d->color;
    // The order runs clockwise from the top left, so bottom right comes before bottom left, unlike
    // in the property list.
    style.radii = gfxClampRadii({corner(d->corners->topLeftRadius()), corner(d->corners->topRightRadius()),
                                 corner(d->corners->bottomRightRadius()), corner(d->corners->bottomLeftRadius())},
                                size);
    // Half the shorter side is where opposite borders meet: in a 40 by 20 item a width of 15
    // becomes 10, and -3 becomes 0.
    style.borderWidth = std::clamp<qreal>(d->border->width(), 0, std::min(size.width(), size.height()) / 2);
    style.borderColor = d->border->color();
    style.shadowSize = std::max<qreal>(0, d->shadow->size());
    style.shadowOffset = QPointF(d->shadow->xOffset(), d->shadow->yOffset());
    style.shadowColor = d->shadow->color();
    return style;
}

QSGNode *ShadowedRectangle::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    // The node is null on the first call and otherwise the one returned last time, so the cast
    // relies on this method returning nothing but this type.
    auto box = static_cast<GfxBoxNode *>(node);
    if (!box)
        box = new GfxBoxNode;
    // Size and device pixel ratio are inputs here, which is why the two change handlers below ask
    // for a repaint.
    box->update(window(), boxStyle(), size(), window()->effectiveDevicePixelRatio());
    return box;
}

void ShadowedRectangle::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A move alone needs no new content, as the scene graph applies the position through the
    // item's transform.
    if (newGeometry.size() != oldGeometry.size())
        update();
}

void ShadowedRectangle::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change == ItemDevicePixelRatioHasChanged)
        update();
}
