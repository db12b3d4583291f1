#include "icon.h"

class IconPrivate
{
public:
    QVariant source;
    QColor color = Qt::transparent;
    bool isMask = false;
};

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<IconPrivate>())
{
    setImplicitSize(32, 32);
}

Icon::~Icon() = default;

QVariant Icon::source() const { return d->source; }
void Icon::setSource(const QVariant &source)
{
    if (d->source == source)
        return;
    d->source = source;
    Q_EMIT sourceChanged();
}
QColor Icon::color() const { return d->color; }
void Icon::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    d->color = color;
    Q_EMIT colorChanged();
}
bool Icon::isMask() const { return d->isMask; }
void Icon::setIsMask(bool isMask)
{
    if (d->isMask == isMask)
        return;
    d->isMask = isMask;
    Q_EMIT isMaskChanged();
}
bool Icon::isValid() const { return false; }
