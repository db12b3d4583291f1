#include "shadowedtexture.h"

#include "gfxbox.h"

#include <QQuickWindow>
#include <QSGClipNode>
#include <QSGImageNode>
#include <QSGRendererInterface>
#include <QSGTextureProvider>

#include <algorithm>

namespace {
// Frame below, texture in a clip, border above.
class TextureBoxNode : public QSGNode
{
public:
    TextureBoxNode()
    {
        // A layer is drawn only when its user asks for it, right before rendering.
        setFlag(UsePreprocess);
        appendChildNode(frame);
        appendChildNode(clip);
        appendChildNode(border);
        clip->setFlag(QSGNode::OwnsGeometry);
    }

    void preprocess() override
    {
        if (!image || !image->texture())
            return;
        auto dynamic = qobject_cast<QSGDynamicTexture *>(image->texture());
        const bool redrawn = dynamic && dynamic->updateTexture();
        const QRectF source(QPointF(), image->texture()->textureSize());
        if (redrawn || source != image->sourceRect()) {
            image->setSourceRect(source);
            // Setting the texture again drops what the node derived from the old pixels.
            image->setTexture(image->texture());
            image->markDirty(QSGNode::DirtyMaterial | QSGNode::DirtyGeometry);
        }
    }

    GfxBoxNode *frame = new GfxBoxNode;
    QSGClipNode *clip = new QSGClipNode;
    GfxBoxNode *border = new GfxBoxNode;
    QSGImageNode *image = nullptr;
    QRectF clipShapeRect;
    std::array<qreal, 4> clipShapeRadii{};
};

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
    if (!mirroring.isValid())
        return QSGImageNode::NoTransform;
    QSGImageNode::TextureCoordinatesTransformMode mode = QSGImageNode::NoTransform;
    const int flags = mirroring.toInt();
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
    if (d->source)
        disconnect(d->source, &QObject::destroyed, this, nullptr);
    d->source = source;
    if (source) {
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

    GfxBoxStyle below = style;
    below.layers = GfxBoxStyle::ShadowLayer | GfxBoxStyle::FillLayer;
    root->frame->update(window, below, size(), dpr);
    GfxBoxStyle above = style;
    above.layers = GfxBoxStyle::BorderLayer;
    root->border->update(window, above, size(), dpr);

    // The software renderer clips to rectangles only, so there the texture keeps square corners.
    const bool shaped = window->rendererInterface()->graphicsApi() != QSGRendererInterface::Software
        && std::any_of(style.radii.begin(), style.radii.end(), [](qreal r) { return r > 0; });
    const std::array<qreal, 4> radii = shaped ? style.radii : std::array<qreal, 4>{};
    if (root->clipShapeRect != boundingRect() || root->clipShapeRadii != radii || !root->clip->geometry()) {
        // Rectangular clips are scissored; the shape still serves under a rotation.
        setClipShape(root->clip, boundingRect(), radii);
        root->clip->setIsRectangular(!shaped);
        root->clip->setClipRect(boundingRect());
        root->clipShapeRect = boundingRect();
        root->clipShapeRadii = radii;
    }

    QSGTextureProvider *provider = d->source && d->source->isTextureProvider() ? d->source->textureProvider() : nullptr;
    if (provider != d->provider) {
        disconnect(d->providerConnection);
        d->provider = provider;
        if (provider)
            d->providerConnection = connect(provider, &QSGTextureProvider::textureChanged, this, &QQuickItem::update, Qt::QueuedConnection);
    }
    QSGTexture *texture = provider ? provider->texture() : nullptr;
    if (!texture || size().isEmpty()) {
        delete root->image;
        root->image = nullptr;
        return root;
    }
    if (!root->image) {
        root->image = window->createImageNode();
        root->image->setOwnsTexture(false);
        root->image->setFiltering(QSGTexture::Linear);
        root->image->setTexture(texture);
        root->clip->appendChildNode(root->image);
    }
    if (root->image->texture() != texture)
        root->image->setTexture(texture);
    root->image->setTextureCoordinatesTransform(mirroringOf(d->source));
    root->image->setSourceRect(QRectF(QPointF(), texture->textureSize()));
    root->image->setRect(boundingRect());
    root->image->markDirty(QSGNode::DirtyMaterial | QSGNode::DirtyGeometry);

    return root;
}
