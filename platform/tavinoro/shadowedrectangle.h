/*
 * Declares the rectangle item and the three property groups it owns. QML reaches the groups
 * through constant pointers, so a binding on a member depends on the group's own signal and not on
 * the rectangle's. Within a group the members share that signal, so a change to one re-evaluates
 * bindings on the others too. Subclasses draw from boxStyle(), which resolves the groups for the
 * current size.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <memory>

class CornerRadiiPrivate;
class BorderGroupPrivate;
class ShadowGroupPrivate;
class ShadowedRectanglePrivate;
// Declared only, which is enough for a return type; code that calls boxStyle() needs the full
// definition.
struct GfxBoxStyle;

// Radii of single corners; a negative value leaves the corner to the rectangle's `radius`.
// The four share one signal.
class CornerRadii : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal topLeftRadius READ topLeftRadius WRITE setTopLeftRadius NOTIFY changed)
    Q_PROPERTY(qreal topRightRadius READ topRightRadius WRITE setTopRightRadius NOTIFY changed)
    Q_PROPERTY(qreal bottomLeftRadius READ bottomLeftRadius WRITE setBottomLeftRadius NOTIFY changed)
    Q_PROPERTY(qreal bottomRightRadius READ bottomRightRadius WRITE setBottomRightRadius NOTIFY changed)

public:
    explicit CornerRadii(QObject *parent = nullptr);
    // Defined in the source file, where the private class is complete, as the unique_ptr needs for
    // deletion. The same holds for the other classes here.
    ~CornerRadii() override;

    qreal topLeftRadius() const;
    // NaN is stored as -1, which returns the corner to the common radius.
    void setTopLeftRadius(qreal radius);
    qreal topRightRadius() const;
    void setTopRightRadius(qreal radius);
    qreal bottomLeftRadius() const;
    void setBottomLeftRadius(qreal radius);
    qreal bottomRightRadius() const;
    void setBottomRightRadius(qreal radius);

Q_SIGNALS:
    // Carries no hint of which corner changed, so receivers read all they need.
    void changed();

private:
    std::unique_ptr<CornerRadiiPrivate> d;
};

// A line along the inside of the rectangle's edge.
class BorderGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal width READ width WRITE setWidth NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit BorderGroup(QObject *parent = nullptr);
    ~BorderGroup() override;

    qreal width() const;
    // Keeps the value as given, apart from NaN; drawing limits it to half the item's shorter side.
    void setWidth(qreal width);
    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<BorderGroupPrivate> d;
};

// A soft shadow behind the rectangle; `size` is how far it fades out, 0 for none.
class ShadowGroup : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal size READ size WRITE setSize NOTIFY changed)
    Q_PROPERTY(qreal xOffset READ xOffset WRITE setXOffset NOTIFY changed)
    Q_PROPERTY(qreal yOffset READ yOffset WRITE setYOffset NOTIFY changed)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY changed)

public:
    explicit ShadowGroup(QObject *parent = nullptr);
    ~ShadowGroup() override;

    qreal size() const;
    // A negative size is kept but drawn as 0.
    void setSize(qreal size);
    qreal xOffset() const;
    // Positive moves the shadow right, negative left.
    void setXOffset(qreal offset);
    qreal yOffset() const;
    void setYOffset(qreal offset);
    QColor color() const;
    void setColor(const QColor &color);

Q_SIGNALS:
    void changed();

private:
    std::unique_ptr<ShadowGroupPrivate> d;
};

// A rectangle with its own radius per corner, a border and a shadow outside its bounds.
class ShadowedRectangle : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY radiusChanged)
    Q_PROPERTY(CornerRadii *corners READ corners CONSTANT)
    Q_PROPERTY(BorderGroup *border READ border CONSTANT)
    Q_PROPERTY(ShadowGroup *shadow READ shadow CONSTANT)

public:
    explicit ShadowedRectangle(QQuickItem *parent = nullptr);
    ~ShadowedRectangle() override;

    QColor color() const;
    void setColor(const QColor &color);
    qreal radius() const;
    void setRadius(qreal radius);
    // Owned by the item and the same object for its whole life; callers must not delete it.
    CornerRadii *corners() const;
    BorderGroup *border() const;
    ShadowGroup *shadow() const;

Q_SIGNALS:
    void colorChanged();
    void radiusChanged();

protected:
    // The node passed in must come from this same override, so a subclass that builds another node
    // type replaces the method entirely.
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    // Repaints on a change of size, not of position.
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;
    // Everything this item draws, for its current size.
    GfxBoxStyle boxStyle() const;

private:
    std::unique_ptr<ShadowedRectanglePrivate> d;
};
