#pragma once

#include <QColor>
#include <QImage>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QSGNode>

#include <array>

class QQuickWindow;
class QSGTexture;

// Everything that decides the pixels of a rounded, bordered, shadowed box. Lengths are
// logical pixels; radii are already resolved and clamped for the box's size.
struct GfxBoxStyle
{
    enum Layer { ShadowLayer = 0x1, FillLayer = 0x2, BorderLayer = 0x4, AllLayers = 0x7 };

    int layers = AllLayers;
    QColor color;
    // Top-left, top-right, bottom-right, bottom-left.
    std::array<qreal, 4> radii{};
    qreal borderWidth = 0;
    QColor borderColor;
    qreal shadowSize = 0;
    QPointF shadowOffset;
    QColor shadowColor;

    bool hasShadow() const;
    bool hasBorder() const;
    bool isEmpty() const;
    bool operator==(const GfxBoxStyle &other) const;
    bool operator!=(const GfxBoxStyle &other) const { return !(*this == other); }
};

// One piece of an image: `source` in image pixels, `target` in item coordinates.
struct GfxSlice
{
    QRectF source;
    QRectF target;
    bool operator==(const GfxSlice &other) const { return source == other.source && target == other.target; }
};

// How a box of some size is drawn. Long straight edges are not painted at full length: the
// image holds the corners and a short stretch of each edge, and the slices stretch that, so
// resizing a box only moves nodes.
struct GfxBoxLayout
{
    QSize imageSize;
    // Where the box lies in the image, in image pixels.
    QRectF box;
    QList<GfxSlice> slices;
};

// A path for a rectangle whose corners have their own radii (top-left, top-right,
// bottom-right, bottom-left).
QPainterPath gfxRoundedRect(const QRectF &rect, const std::array<qreal, 4> &radii);
// `radii` with negatives and NaN made 0 and every value at most half the shorter side.
std::array<qreal, 4> gfxClampRadii(std::array<qreal, 4> radii, const QSizeF &size);

GfxBoxLayout gfxLayoutBox(const GfxBoxStyle &style, const QSizeF &size, qreal dpr);
QImage gfxPaintBox(const GfxBoxStyle &style, const GfxBoxLayout &layout, qreal dpr);

// Shows an image through one image node per slice; owns the texture they share. An (identity)
// transform node rather than a plain one: the software scene graph places children added to
// a plain node later, when a box or an icon first shows, at the window's origin.
class GfxImageNode : public QSGTransformNode
{
public:
    GfxImageNode() = default;
    ~GfxImageNode() override;
    Q_DISABLE_COPY_MOVE(GfxImageNode)

    void setImage(QQuickWindow *window, const QImage &image);
    void setSlices(QQuickWindow *window, const QList<GfxSlice> &slices);

private:
    QSGTexture *m_texture = nullptr;
    QList<GfxSlice> m_slices;
};

// A box that repaints its image only when its style, its pixel size or the pixel ratio changes.
class GfxBoxNode : public GfxImageNode
{
public:
    void update(QQuickWindow *window, const GfxBoxStyle &style, const QSizeF &size, qreal dpr);

private:
    GfxBoxStyle m_style;
    QSize m_imageSize;
    QRectF m_box;
    qreal m_dpr = 0;
};
