/*
 * Paints one column of a tree row's branch lines and arrow from state kept in a private object.
 * The setters ignore an unchanged value; the ones that affect the drawing request a repaint before
 * they emit their signal. paint() picks the painter by elementType, and the branch painter
 * combines the properties map and the two flags with the application's palette and layout
 * direction. One length derived from the font serves as both the implicit size and the answer to
 * pixelMetric().
 */
#include "styleitem.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLoggingCategory>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPointer>

#include <cmath>

Q_LOGGING_CATEGORY(lcStyleItem, "org.ovo.dorvastyle")

namespace {
const QString kBranchIndicator = QStringLiteral("itembranchindicator");
const QString kTreeIndentation = QStringLiteral("treeviewindentation");

// A little more than a line of text, so that a branch arrow and its gap fit beside the text.
int treeIndentation()
{
    // A font height of 17 gives 20.4, rounded to 20.
    return qRound(QFontMetricsF(QGuiApplication::font()).height() * 1.2);
}
}

class StyleItemPrivate
{
public:
    QString elementType;
    QVariantMap properties;
    // Becomes null by itself when the control is destroyed, so control() never returns a dangling
    // pointer.
    QPointer<QQuickItem> control;
    QMetaObject::Connection controlDestroyed;
    bool hover = false;
    bool on = false;

    void paintBranchIndicator(QPainter *painter, const QSizeF &size) const;
};

void StyleItemPrivate::paintBranchIndicator(QPainter *painter, const QSizeF &size) const
{
    const bool isItem = properties.value(QStringLiteral("isItem")).toBool();
    // Counts only in the row's own column, so an ancestor's column never gets an arrow.
    const bool hasChildren = isItem && properties.value(QStringLiteral("hasChildren")).toBool();
    const bool hasSibling = properties.value(QStringLiteral("hasSibling")).toBool();
    const bool mirrored = QGuiApplication::isRightToLeft();

    const QPalette palette = QGuiApplication::palette();
    QColor lineColor = palette.color(QPalette::WindowText);
    lineColor.setAlphaF(lineColor.alphaF() * 0.5);

    // Lines on pixel centres stay one crisp pixel wide.
    const qreal w = size.width();
    const qreal h = size.height();
    // At a width of 24 this is 12.5, so a pen one pixel wide covers exactly 12 to 13.
    const qreal cx = std::floor(w / 2) + 0.5;
    const qreal cy = std::floor(h / 2) + 0.5;
    // The gap keeps the lines clear of the arrow. In a column of 24 by 24 the arrow is 8 and the
    // gap 5, so with the centre at 12.5 the upper line ends at 7.5 and the lower one starts at
    // 17.5. Without children the gap is 0 and the lines meet.
    const qreal arrow = std::floor(std::min(w, h) * 0.35);
    const qreal gap = hasChildren ? arrow / 2 + 1 : 0;

    painter->setPen(QPen(lineColor, 1));
    if (!isItem) {
        // An ancestor's column: the line runs on only while that ancestor has more siblings.
        if (hasSibling)
            painter->drawLine(QPointF(cx, 0), QPointF(cx, h));
        return;
    }
    painter->drawLine(QPointF(cx, 0), QPointF(cx, cy - gap));
    if (hasSibling)
        painter->drawLine(QPointF(cx, cy + gap), QPointF(cx, h));
    if (mirrored)
        painter->drawLine(QPointF(cx - gap, cy), QPointF(0, cy));
    else
        painter->drawLine(QPointF(cx + gap, cy), QPointF(w, cy));
    if (!hasChildren)
        return;

    const qreal half = arrow / 2;
    QPainterPath path;
    // Expanded, the triangle points down; collapsed, it points towards the row's text. A negative
    // tip mirrors it for right-to-left layouts.
    if (on) {
        path.moveTo(cx - half, cy - half / 2);
        path.lineTo(cx + half, cy - half / 2);
        path.lineTo(cx, cy + half / 2);
    } else {
        const qreal tip = mirrored ? -half / 2 : half / 2;
        path.moveTo(cx - tip, cy - half);
        path.lineTo(cx + tip, cy);
        path.lineTo(cx - tip, cy + half);
    }
    path.closeSubpath();
    // Switched on only after the lines are drawn, for the slanted edges of the arrow.
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(palette.color(hover ? QPalette::Highlight : QPalette::WindowText));
    painter->drawPath(path);
}

StyleItem::StyleItem(QQuickItem *parent)
    : QQuickPaintedItem(parent)
    , d(std::make_unique<StyleItemPrivate>())
{
    const int indentation = treeIndentation();
    setImplicitSize(indentation, indentation);
}

StyleItem::~StyleItem() = default;

QString StyleItem::elementType() const
{
    return d->elementType;
}

void StyleItem::setElementType(const QString &type)
{
    if (d->elementType == type)
        return;
    d->elementType = type;
    update();
    Q_EMIT elementTypeChanged();
}

QVariantMap StyleItem::properties() const
{
    return d->properties;
}

void StyleItem::setProperties(const QVariantMap &properties)
{
    if (d->properties == properties)
        return;
    d->properties = properties;
    update();
    Q_EMIT propertiesChanged();
}

QQuickItem *StyleItem::control() const
{
    return d->control;
}

void StyleItem::setControl(QQuickItem *control)
{
    if (d->control == control)
        return;
    // Without this, the later destruction of the old control would announce a change of a control
    // no longer held here.
    disconnect(d->controlDestroyed);
    d->control = control;
    // QPointer is cleared before destroyed() is emitted, so a listener that reads control() then
    // gets null. No repaint is needed, as the drawing does not use the control.
    if (control)
        d->controlDestroyed = connect(control, &QObject::destroyed, this, &StyleItem::controlChanged);
    Q_EMIT controlChanged();
}

bool StyleItem::hover() const
{
    return d->hover;
}

void StyleItem::setHover(bool hover)
{
    if (d->hover == hover)
        return;
    d->hover = hover;
    update();
    Q_EMIT hoverChanged();
}

bool StyleItem::isOn() const
{
    return d->on;
}

void StyleItem::setOn(bool on)
{
    if (d->on == on)
        return;
    d->on = on;
    update();
    Q_EMIT onChanged();
}

int StyleItem::pixelMetric(const QString &metric) const
{
    if (metric == kTreeIndentation)
        return treeIndentation();
    qCWarning(lcStyleItem, "StyleItem::pixelMetric: unknown metric \"%s\"", qPrintable(metric));
    return 0;
}

void StyleItem::paint(QPainter *painter)
{
    if (d->elementType == kBranchIndicator)
        d->paintBranchIndicator(painter, size());
}
