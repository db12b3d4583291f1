/*
 * Paints a rounded box with border and shadow into a small image and shows it through image nodes
 * that stretch its plain parts. gfxLayoutBox() works out each axis on its own and crosses the two
 * into slices, gfxPaintBox() paints the image that layout describes, and GfxBoxNode::update() runs
 * both but repaints only when something that decides the pixels changed. The layout given to
 * gfxPaintBox() has to come from the same style and pixel ratio, since the image size and the
 * place of the box are taken from it.
 */
#include "gfxbox.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGImageNode>
#include <QSGTexture>
#include <QtMath>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {
// Pixels of plain edge kept in the image; the slices stretch them to the box's length.
constexpr int kStretch = 2;

// A stretch of one axis: the source in image pixels, the target in the item's logical coordinates.
struct Segment
{
    qreal sourceStart;
    qreal sourceEnd;
    qreal targetStart;
    qreal targetEnd;
};

// One direction of the layout; boxStart and boxLength place the box inside the image, in image
// pixels.
struct Axis
{
    int imageLength = 0;
    qreal boxStart = 0;
    qreal boxLength = 0;
    QList<Segment> segments;
};

// Lays out one direction of the box. `lead`/`trail` are the largest radii at the start and
// the end of the axis; everything closer to an end than its reach differs along the axis.
Axis layoutAxis(qreal length, qreal dpr, qreal leadRadius, qreal trailRadius, const GfxBoxStyle &style,
                bool shadow, qreal offset)
{
    Axis axis;
    // Image pixels outside the box, the same at both ends, so the offset counts by its size
    // whichever way the shadow moves.
    const int margin = shadow ? qCeil((style.shadowSize + std::abs(offset)) * dpr) : 0;
    const qreal border = style.hasBorder() ? style.borderWidth : 0;
    qreal leadReach = std::max(leadRadius, border);
    qreal trailReach = std::max(trailRadius, border);
    if (shadow) {
        // A shadow moved towards the end carries its curved start further into the box, so the
        // unstretched lead grows by the offset while the trail shrinks by it.
        leadReach = std::max(leadReach, offset + leadRadius + style.shadowSize);
        trailReach = std::max(trailReach, -offset + trailRadius + style.shadowSize);
    }
    // One more pixel each, for the antialiased edge.
    const int lead = qCeil(leadReach * dpr) + 1;
    const int trail = qCeil(trailReach * dpr) + 1;
    const qreal lengthPx = length * dpr;

    axis.boxStart = margin;
    // With length 100, ratio 1, radius 8 and no border or shadow, lead and trail are 9 each: the
    // image is 20 pixels long and its middle 2 pixels cover 9 to 91 of the item.
    if (lead + kStretch + trail <= lengthPx) {
        axis.boxLength = lead + kStretch + trail;
        axis.imageLength = 2 * margin + lead + kStretch + trail;
        const qreal leadEnd = lead / dpr;
        const qreal trailStart = length - trail / dpr;
        axis.segments = {
            {0, qreal(margin + lead), -margin / dpr, leadEnd},
            {qreal(margin + lead), qreal(margin + lead + kStretch), leadEnd, trailStart},
            {qreal(margin + lead + kStretch), qreal(axis.imageLength), trailStart, length + margin / dpr},
        };
    } else {
        // Too short for a plain stretch, so the axis is painted whole as one slice. A length of
        // 10.5 pixels takes 11 image pixels, and the target grows with it so that pixels still map
        // one to one.
        axis.boxLength = lengthPx;
        axis.imageLength = 2 * margin + qCeil(lengthPx);
        axis.segments = {{0, qreal(axis.imageLength), -margin / dpr, (axis.imageLength - margin) / dpr}};
    }
    return axis;
}

// Three box blurs in a row come close to a gaussian; `radius` is the reach of one pass.
void blurAlpha(std::vector<int> &alpha, int width, int height, int radius)
{
    std::vector<int> line(std::max(width, height));
    const int window = 2 * radius + 1;
    // Blurs `lines` runs of `count` values. `step` leads along a run and `lineStep` to the next
    // run, so the same code serves rows and columns.
    auto pass = [&](int count, int lines, int step, int lineStep) {
        for (int l = 0; l < lines; ++l) {
            int *base = alpha.data() + l * lineStep;
            // The run is copied first because the results overwrite values the moving window still
            // has to subtract.
            for (int i = 0; i < count; ++i)
                line[i] = base[i * step];
            // The sum of the window around i, with 0 assumed beyond the ends. Each step adds the
            // value entering at i + radius and subtracts the one that left. With radius 1, the run
            // 0 0 90 0 0 becomes 0 30 30 30 0.
            int sum = 0;
            for (int i = 0; i < std::min(radius, count); ++i)
                sum += line[i];
            for (int i = 0; i < count; ++i) {
                if (i + radius < count)
                    sum += line[i + radius];
                if (i - radius - 1 >= 0)
                    sum -= line[i - radius - 1];
                base[i * step] = (sum + window / 2) / window;
            }
        }
    };
    for (int round = 0; round < 3; ++round) {
        pass(width, height, 1, width);
        pass(height, width, width, 1);
    }
}

// Overwrites every pixel of the image instead of blending, so it has to run before anything else
// is painted.
void paintShadow(QImage &image, const GfxBoxStyle &style, const QRectF &box, const std::array<qreal, 4> &radii, qreal dpr)
{
    QImage shape(image.size(), QImage::Format_Alpha8);
    shape.fill(0);
    {
        // The painter has a scope of its own so that it has finished before the scan lines are
        // read.
        QPainter painter(&shape);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillPath(gfxRoundedRect(box.translated(style.shadowOffset * dpr), radii), Qt::black);
    }
    const int width = image.width();
    const int height = image.height();
    std::vector<int> alpha(size_t(width) * height);
    // Scan lines can be padded at the end, so the rows are copied one by one into the tightly
    // packed array.
    for (int y = 0; y < height; ++y) {
        const uchar *row = shape.constScanLine(y);
        std::copy(row, row + width, alpha.begin() + size_t(y) * width);
    }
    // Each of the three passes reaches a third of the shadow size: size 12 at ratio 1 blurs with
    // radius 4. The minimum of 1 keeps the window wider than one pixel for tiny shadows.
    blurAlpha(alpha, width, height, std::max(1, qRound(style.shadowSize * dpr / 3)));

    const QRgb color = qPremultiply(style.shadowColor.rgba());
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        const int *source = alpha.data() + size_t(y) * width;
        for (int x = 0; x < width; ++x) {
            const int a = source[x];
            // All four channels are already premultiplied, so scaling them alike keeps the pixel
            // premultiplied; the 127 rounds to nearest.
            auto scale = [a](int channel) { return (channel * a + 127) / 255; };
            row[x] = qRgba(scale(qRed(color)), scale(qGreen(color)), scale(qBlue(color)), scale(qAlpha(color)));
        }
    }
}

// Layout and painting both ask here, so the image has a margin exactly when a shadow is painted
// into it.
bool drawsShadow(const GfxBoxStyle &style)
{
    return (style.layers & GfxBoxStyle::ShadowLayer) && style.hasShadow();
}
} // namespace

bool GfxBoxStyle::hasShadow() const
{
    return shadowSize > 0 && shadowColor.alpha() > 0;
}

bool GfxBoxStyle::hasBorder() const
{
    return borderWidth > 0 && borderColor.alpha() > 0;
}

bool GfxBoxStyle::isEmpty() const
{
    // Each part counts only if its layer is on, so a style with a border colour but no border
    // layer can still be empty.
    const bool fill = (layers & FillLayer) && color.alpha() > 0;
    const bool border = (layers & BorderLayer) && hasBorder();
    return !fill && !border && !drawsShadow(*this);
}

bool GfxBoxStyle::operator==(const GfxBoxStyle &other) const
{
    return layers == other.layers && color == other.color && radii == other.radii
        && borderWidth == other.borderWidth && borderColor == other.borderColor
        && shadowSize == other.shadowSize && shadowOffset == other.shadowOffset
        && shadowColor == other.shadowColor;
}

QPainterPath gfxRoundedRect(const QRectF &rect, const std::array<qreal, 4> &radii)
{
    QPainterPath path;
    if (std::all_of(radii.begin(), radii.end(), [](qreal r) { return r <= 0; })) {
        path.addRect(rect);
        return path;
    }
    const auto [topLeft, topRight, bottomRight, bottomLeft] = radii;
    path.moveTo(rect.left() + topLeft, rect.top());
    path.lineTo(rect.right() - topRight, rect.top());
    // Angles run counter-clockwise from three o'clock, so the clockwise corners each sweep -90,
    // this one starting at 90, the top. Radii are expected to be clamped already, or neighbouring
    // arcs would overlap.
    path.arcTo(QRectF(rect.right() - 2 * topRight, rect.top(), 2 * topRight, 2 * topRight), 90, -90);
    path.lineTo(rect.right(), rect.bottom() - bottomRight);
    path.arcTo(QRectF(rect.right() - 2 * bottomRight, rect.bottom() - 2 * bottomRight, 2 * bottomRight, 2 * bottomRight), 0, -90);
    path.lineTo(rect.left() + bottomLeft, rect.bottom());
    path.arcTo(QRectF(rect.left(), rect.bottom() - 2 * bottomLeft, 2 * bottomLeft, 2 * bottomLeft), 270, -90);
    path.lineTo(rect.left(), rect.top() + topLeft);
    path.arcTo(QRectF(rect.left(), rect.top(), 2 * topLeft, 2 * topLeft), 180, -90);
    path.closeSubpath();
    return path;
}

std::array<qreal, 4> gfxClampRadii(std::array<qreal, 4> radii, const QSizeF &size)
{
    // Half the shorter side is the most two neighbouring corners can share: 30 in a 100 by 40 box
    // becomes 20. A negative size gives 0.
    const qreal limit = std::max<qreal>(0, std::min(size.width(), size.height()) / 2);
    for (qreal &r : radii)
        r = std::isnan(r) || r < 0 ? 0 : std::min(r, limit);
    return radii;
}

GfxBoxLayout gfxLayoutBox(const GfxBoxStyle &style, const QSizeF &size, qreal dpr)
{
    const bool shadow = drawsShadow(style);
    const auto &r = style.radii;
    // Each end of an axis has two corners; the larger radius counts, so that the stretched part is
    // straight along both edges.
    const Axis h = layoutAxis(size.width(), dpr, std::max(r[0], r[3]), std::max(r[1], r[2]), style, shadow,
                              style.shadowOffset.x());
    const Axis v = layoutAxis(size.height(), dpr, std::max(r[0], r[1]), std::max(r[3], r[2]), style, shadow,
                              style.shadowOffset.y());

    GfxBoxLayout layout;
    layout.imageSize = QSize(h.imageLength, v.imageLength);
    layout.box = QRectF(h.boxStart, v.boxStart, h.boxLength, v.boxLength);
    // An axis has one segment or three, so this gives 1, 3 or 9 slices, row by row.
    for (const Segment &row : v.segments) {
        for (const Segment &column : h.segments) {
            layout.slices.append({QRectF(QPointF(column.sourceStart, row.sourceStart), QPointF(column.sourceEnd, row.sourceEnd)),
                                  QRectF(QPointF(column.targetStart, row.targetStart), QPointF(column.targetEnd, row.targetEnd))});
        }
    }
    return layout;
}

QImage gfxPaintBox(const GfxBoxStyle &style, const GfxBoxLayout &layout, qreal dpr)
{
    QImage image(layout.imageSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    std::array<qreal, 4> radii = style.radii;
    for (qreal &r : radii)
        r *= dpr;

    if (drawsShadow(style))
        paintShadow(image, style, layout.box, radii, dpr);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const QPainterPath outer = gfxRoundedRect(layout.box, radii);
    // Like a CSS box shadow, the shadow does not show through a translucent box.
    if (drawsShadow(style)) {
        // DestinationOut removes the shadow by the coverage of the shape, soft edges included. The
        // mode has to be back at SourceOver before the box itself is painted.
        painter.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        painter.fillPath(outer, Qt::black);
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }

    const bool fill = (style.layers & GfxBoxStyle::FillLayer) && style.color.alpha() > 0;
    if ((style.layers & GfxBoxStyle::BorderLayer) && style.hasBorder()) {
        const qreal width = style.borderWidth * dpr;
        // Inner corners share their centre with the outer ones: radius 8 with a border of 3 leaves
        // 5, and a border as wide as the radius leaves a square corner.
        std::array<qreal, 4> innerRadii = radii;
        for (qreal &r : innerRadii)
            r = std::max<qreal>(0, r - width);
        painter.fillPath(outer, style.borderColor);
        // Source mode blends the inner edge between border and fill instead of leaving a seam.
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        // The border was painted as a full shape, so its inside has to be replaced even without a
        // fill, then by transparency.
        painter.fillPath(gfxRoundedRect(layout.box.adjusted(width, width, -width, -width), innerRadii),
                         fill ? style.color : QColor(Qt::transparent));
    } else if (fill) {
        painter.fillPath(outer, style.color);
    }
    return image;
}

GfxImageNode::~GfxImageNode()
{
    // The slice nodes are told not to own the texture, so it is deleted once, here.
    delete m_texture;
}

void GfxImageNode::setImage(QQuickWindow *window, const QImage &image)
{
    // The old texture lives until every child has the new one, so no node is left pointing at a
    // deleted texture.
    QSGTexture *old = m_texture;
    m_texture = window->createTextureFromImage(image, QQuickWindow::TextureCanUseAtlas);
    for (QSGNode *child = firstChild(); child; child = child->nextSibling())
        static_cast<QSGImageNode *>(child)->setTexture(m_texture);
    delete old;
}

void GfxImageNode::setSlices(QQuickWindow *window, const QList<GfxSlice> &slices)
{
    if (slices == m_slices && childCount() == slices.size())
        return;
    while (childCount() > slices.size()) {
        QSGNode *last = lastChild();
        removeChildNode(last);
        delete last;
    }
    while (childCount() < slices.size()) {
        QSGImageNode *node = window->createImageNode();
        node->setFiltering(QSGTexture::Linear);
        node->setOwnsTexture(false);
        // New nodes take the texture current now, so setImage() has to run before the first slices
        // are set.
        node->setTexture(m_texture);
        appendChildNode(node);
    }
    QSGNode *child = firstChild();
    for (const GfxSlice &slice : slices) {
        auto node = static_cast<QSGImageNode *>(child);
        node->setSourceRect(slice.source);
        node->setRect(slice.target);
        node->markDirty(QSGNode::DirtyMaterial | QSGNode::DirtyGeometry);
        child = child->nextSibling();
    }
    m_slices = slices;
}

void GfxBoxNode::update(QQuickWindow *window, const GfxBoxStyle &style, const QSizeF &size, qreal dpr)
{
    // Drops the nodes but keeps the texture and the remembered style; once the box shows again,
    // the missing children force a repaint.
    if (style.isEmpty() || size.isEmpty()) {
        setSlices(window, {});
        return;
    }
    const GfxBoxLayout layout = gfxLayoutBox(style, size, dpr);
    // The box is compared besides the image size because rounding can hide a change: unsplit
    // lengths of 10.2 and 10.4 pixels both take 11 image pixels.
    if (style != m_style || layout.imageSize != m_imageSize || layout.box != m_box || dpr != m_dpr || !childCount()) {
        setImage(window, gfxPaintBox(style, layout, dpr));
        m_style = style;
        m_imageSize = layout.imageSize;
        m_box = layout.box;
        m_dpr = dpr;
    }
    // Needed without a repaint too: when a box with long edges is resized, only the slice targets
    // change.
    setSlices(window, layout.slices);
}
