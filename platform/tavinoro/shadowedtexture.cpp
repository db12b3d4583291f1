/*
 * Draws another item's texture inside a rounded box with border and shadow. updatePaintNode()
 * copies the item's state into a node tree and picks one of two ways: a geometry clip around the
 * texture, or, for rounded corners under the software renderer, a copy of the pixels cut to shape.
 * preprocess() then runs before rendering, brings a layer's content up to date and refreshes the
 * image node or the cut copy. The source texture stays with its provider; only the cut copy is
 * owned here.
 */
#include "shadowedtexture.h"

#include "gfxbox.h"

#include <QPainter>
#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureProvider>
#include <QtQuick/private/qsgadaptationlayer_p.h>
#include <QtQuick/private/qsgsoftwarepixmaptexture_p.h>

#include <algorithm>
#include <memory>

namespace {
// The pixels of a texture of the software scene graph: a layer, or an image's pixmap. Not checked
// by UBSan's vptr check, which needs the type information of Qt's private pixmap texture, a
// symbol Qt does not export: with it, the plugin would not load in a sanitizer build.
__attribute__((no_sanitize("vptr"))) QImage pixelsOf(QSGTexture *texture)
{
    // A layer's content is rendered on demand, so the caller updates it before asking for the
    // pixels.
    if (auto layer = qobject_cast<QSGLayer *>(texture))
        return layer->toImage();
    // Compared by class name, which works without linking to the class's meta-object; the name has
    // to be right for the static cast.
    if (texture->inherits("QSGSoftwarePixmapTexture"))
        return static_cast<QSGSoftwarePixmapTexture *>(texture)->pixmap().toImage();
    // A null image tells the caller that these pixels cannot be read.
    return {};
}

// Frame below, texture in a clip, border above.
class TextureBoxNode : public QSGNode
{
public:
    TextureBoxNode()
    {
        // A layer is drawn only when its user asks for it, right before rendering.
        setFlag(UsePreprocess);
        // Later children are painted over earlier ones, so this order is the stacking order.
        appendChildNode(frame);
        appendChildNode(clip);
        appendChildNode(border);
        // The node then frees its old geometry when setClipShape() hands it a new one.
        clip->setFlag(QSGNode::OwnsGeometry);
    }

    void preprocess() override
    {
        // Both are null while the source has nothing to show.
        if (!image || !source)
            return;
        // Null for a fixed texture, which then counts as not redrawn.
        auto dynamic = qobject_cast<QSGDynamicTexture *>(source);
        const bool redrawn = dynamic && dynamic->updateTexture();
        // The image node shows the cut copy here, so new source pixels mean cutting again rather
        // than touching the node's texture.
        if (cutOut) {
            if (redrawn || cutOutDirty)
                updateCutOut();
            return;
        }
        // The texture may have changed size in the update just made, after updatePaintNode() had
        // set the rectangle.
        const QRectF sourceRect(QPointF(), source->textureSize());
        if (redrawn || sourceRect != image->sourceRect()) {
            image->setSourceRect(sourceRect);
            // Setting the texture again drops what the node derived from the old pixels.
            image->setTexture(source);
            image->markDirty(QSGNode::DirtyMaterial | QSGNode::DirtyGeometry);
        }
    }

    // The software renderer clips to rectangles only: there the texture's pixels are cut to the
    // rounded shape into a texture of their own.
    void updateCutOut()
    {
        // Cleared even if no pixels can be had, so an unchanged source is not read again on every
        // frame.
        cutOutDirty = false;
        QImage pixels = pixelsOf(source);
        if (pixels.isNull() || itemSize.isEmpty())
            return;
        // The mirroring is worked into the pixels, because the rounded corners must land on the
        // picture as it is finally seen.
        pixels = pixels.mirrored(mirroring & QSGImageNode::MirrorHorizontally,
                                 mirroring & QSGImageNode::MirrorVertically)
                     .convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QImage shaped(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        // A new QImage has undefined content, and what lies outside the path must stay
        // transparent.
        shaped.fill(Qt::transparent);
        QPainter painter(&shaped);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The brush starts at the image's origin, so each pixel inside the path lands on its own
        // place.
        painter.setBrush(pixels);
        // Radii are in item units: for a 100 by 50 item with a 200 by 100 texture the scale is 2,
        // and a radius of 8 cuts 16 pixels.
        const QTransform toPixels = QTransform::fromScale(pixels.width() / itemSize.width(),
                                                          pixels.height() / itemSize.height());
        painter.drawPath(toPixels.map(gfxRoundedRect(QRectF(QPointF(), itemSize), radii)));
        painter.end();

        std::unique_ptr<QSGTexture> texture(window->createTextureFromImage(shaped));
        image->setTexture(texture.get());
        // The pixels are already mirrored; a transform left from the uncut texture would turn them
        // back.
        image->setTextureCoordinatesTransform(QSGImageNode::NoTransform);
        image->setSourceRect(QRectF(QPointF(), shaped.size()));
        image->markDirty(QSGNode::DirtyMaterial | QSGNode::DirtyGeometry);
        // The previous copy is freed only now, once the image node no longer points to it.
        cutOutTexture = std::move(texture);
    }

    // These three are children of this node and are deleted with it.
    GfxBoxNode *frame = new GfxBoxNode;
    QSGClipNode *clip = new QSGClipNode;
    GfxBoxNode *border = new GfxBoxNode;
    // A child of the clip, present only while there is a texture to show.
    QSGImageNode *image = nullptr;
    // The texture shown, as its provider has it.
    QSGTexture *source = nullptr;
    // The shape last built, kept so that the clip geometry is rebuilt only when the bounds or
    // radii change.
    QRectF clipShapeRect;
    std::array<qreal, 4> clipShapeRadii{};

    bool cutOut = false;
    bool cutOutDirty = true;
    // From here on the inputs of the cut, copied in updatePaintNode() because preprocess() has no
    // access to the item.
    QQuickWindow *window = nullptr;
    QSizeF itemSize;
    std::array<qreal, 4> radii{};
    QSGImageNode::TextureCoordinatesTransformMode mirroring = QSGImageNode::NoTransform;
    // Owned here, since the image node is told not to own its texture.
    std::unique_ptr<QSGTexture> cutOutTexture;
};

// Replaces the clip's geometry with one covering the rounded rectangle; the clip must own its
// geometry, or the old one would leak.
void setClipShape(QSGClipNode *clip, const QRectF &rect, const std::array<qreal, 4> &radii)
{
    const QPolygonF outline = gfxRoundedRect(rect, radii).toFillPolygon();
    // The outline is convex: a fan of triangles around the centre covers it.
    const int triangles = int(outline.size()) - 1;
    auto geometry = new QSGGeometry(QSGGeometry::defaultAttributes_Point2D(), std::max(0, triangles) * 3);
    geometry->setDrawingMode(QSGGeometry::DrawTriangles);
    QSGGeometry::Point2D *vertex = geometry->vertexDataAsPoint2D();
    const QPointF centre = rect.center();
    for (int i = 0; i < triangles; ++i) {
        vertex[3 * i].set(centre.x(), centre.y());
        vertex[3 * i + 1].set(outline[i].x(), outline[i].y());
        vertex[3 * i + 2].set(outline[i + 1].x(), outline[i + 1].y());
    }
    clip->setGeometry(geometry);
    clip->markDirty(QSGNode::DirtyGeometry);
}

QSGImageNode::TextureCoordinatesTransformMode mirroringOf(QQuickItem *source)
{
    // A layer's texture may be stored mirrored (ShaderEffectSource.textureMirroring).
    const QVariant mirroring = source->property("textureMirroring");
    // An item without this property, such as a plain Image, is shown unmirrored.
    if (!mirroring.isValid())
        return QSGImageNode::NoTransform;
    QSGImageNode::TextureCoordinatesTransformMode mode = QSGImageNode::NoTransform;
    const int flags = mirroring.toInt();
    // The two bits are independent: 1 mirrors horizontally, 2 vertically, 3 both ways.
    if (flags & 0x1)
        mode |= QSGImageNode::MirrorHorizontally;
    if (flags & 0x2)
        mode |= QSGImageNode::MirrorVertically;
    return mode;
}
} // namespace

class ShadowedTexturePrivate
{
public:
    QPointer<QQuickItem> source;
    // Turns null with the provider, so a new one at the same address is not mistaken for the old
    // and gets its own connection.
    QPointer<QSGTextureProvider> provider;
    QMetaObject::Connection providerConnection;
};

ShadowedTexture::ShadowedTexture(QQuickItem *parent)
    : ShadowedRectangle(parent)
    , d(std::make_unique<ShadowedTexturePrivate>())
{
    // The texture covers the box; a colour behind it is opt-in.
    setColor(Qt::transparent);
}

ShadowedTexture::~ShadowedTexture() = default;

QQuickItem *ShadowedTexture::source() const
{
    return d->source;
}

void ShadowedTexture::setSource(QQuickItem *source)
{
    if (d->source == source)
        return;
    // Only this connection is cut, so the old source's end no longer triggers a repaint here.
    if (d->source)
        disconnect(d->source, &QObject::destroyed, this, nullptr);
    d->source = source;
    if (source) {
        // By the time destroyed() is emitted the guarded pointer is null, so handlers of
        // sourceChanged read no source.
        connect(source, &QObject::destroyed, this, [this] {
            update();
            Q_EMIT sourceChanged();
        });
    }
    update();
    Q_EMIT sourceChanged();
}

QSGNode *ShadowedTexture::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    auto root = static_cast<TextureBoxNode *>(node);
    if (!root)
        root = new TextureBoxNode;
    QQuickWindow *window = this->window();
    const qreal dpr = window->effectiveDevicePixelRatio();
    const GfxBoxStyle style = boxStyle();

    // The style is split by layers so that the texture can lie between fill and border.
    GfxBoxStyle below = style;
    below.layers = GfxBoxStyle::ShadowLayer | GfxBoxStyle::FillLayer;
    root->frame->update(window, below, size(), dpr);
    GfxBoxStyle above = style;
    above.layers = GfxBoxStyle::BorderLayer;
    root->border->update(window, above, size(), dpr);

    const bool software = window->rendererInterface()->graphicsApi() == QSGRendererInterface::Software;
    const bool rounded = std::any_of(style.radii.begin(), style.radii.end(), [](qreal r) { return r > 0; });
    const bool shaped = rounded && !software;
    // Zero radii stand for a rectangular clip, used when no corner is round and under the software
    // renderer.
    const std::array<qreal, 4> radii = shaped ? style.radii : std::array<qreal, 4>{};
    // The geometry check covers the first call, where an empty item would otherwise match the
    // initial values.
    if (root->clipShapeRect != boundingRect() || root->clipShapeRadii != radii || !root->clip->geometry()) {
        // Rectangular clips are scissored; the shape still serves under a rotation.
        setClipShape(root->clip, boundingRect(), radii);
        root->clip->setIsRectangular(!shaped);
        root->clip->setClipRect(boundingRect());
        root->clipShapeRect = boundingRect();
        root->clipShapeRadii = radii;
    }

    // Asked for on each pass, because the source may start or stop providing a texture, or change
    // its provider.
    QSGTextureProvider *provider = d->source && d->source->isTextureProvider() ? d->source->textureProvider() : nullptr;
    if (provider != d->provider) {
        disconnect(d->providerConnection);
        d->provider = provider;
        // Queued because the signal can come from the render thread, while update() belongs to the
        // item's own thread.
        if (provider)
            d->providerConnection = connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
    }
    QSGTexture *texture = provider ? provider->texture() : nullptr;
    // The image node is removed rather than left empty, and a null source keeps preprocess() from
    // using the old texture.
    if (!texture || size().isEmpty()) {
        delete root->image;
        root->image = nullptr;
        root->source = nullptr;
        root->cutOutTexture.reset();
        return root;
    }
    const bool cutOut = software && rounded;
    // The two ways leave different textures and transforms on the node, so a switch, say when a
    // radius goes from 0 to 8, starts with a new one.
    if (root->image && root->cutOut != cutOut) {
        delete root->image;
        root->image = nullptr;
        root->cutOutTexture.reset();
    }
    if (!root->image) {
        root->image = window->createImageNode();
        // The texture belongs to the provider or to cutOutTexture, and deleting the node must
        // leave it alone.
        root->image->setOwnsTexture(false);
        root->image->setFiltering(QSGTexture::Linear);
        root->clip->appendChildNode(root->image);
    }
    root->image->setRect(boundingRect());
    root->cutOut = cutOut;
    if (cutOut) {
        const QSGImageNode::TextureCoordinatesTransformMode mirroring = mirroringOf(d->source);
        // A new cut is asked for only when one of its inputs differs or there is none yet; redrawn
        // pixels in the same texture are noticed in preprocess().
        if (root->source != texture || root->itemSize != size() || root->radii != style.radii
            || root->mirroring != mirroring || !root->cutOutTexture) {
            root->source = texture;
            root->window = window;
            root->itemSize = size();
            root->radii = style.radii;
            root->mirroring = mirroring;
            root->cutOutDirty = true;
            // Shown as it is until preprocess() has cut it: the node must never be without one.
            if (!root->cutOutTexture) {
                root->image->setTexture(texture);
                root->image->setTextureCoordinatesTransform(mirroring);
                root->image->setSourceRect(QRectF(QPointF(), texture->textureSize()));
            }
        }
        root->image->markDirty(QSGNode::DirtyGeometry);
        return root;
    }
    root->source = texture;
    if (root->image->texture() != texture)
        root->image->setTexture(texture);
    // Set on each pass, since the source's mirroring can change while its texture stays the same.
    root->image->setTextureCoordinatesTransform(mirroringOf(d->source));
    root->image->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    root->image->markDirty(QSGNode::DirtyMaterial | QSGNode::DirtyGeometry);

    return root;
}
