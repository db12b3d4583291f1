#pragma once

#include "shadowedrectangle.h"

#include <QPointer>

class ShadowedTexturePrivate;

// A texture (an item's layer, an Image) shown like a ShadowedRectangle: on its colour, inside
// its border, above its shadow, clipped to its corners; the software scene graph, which clips
// to rectangles only, gets a copy of the pixels cut to the shape. Meant as `layer.effect`,
// where Qt sets `source` to the layer.
class ShadowedTexture : public ShadowedRectangle
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)

public:
    explicit ShadowedTexture(QQuickItem *parent = nullptr);
    ~ShadowedTexture() override;

    QQuickItem *source() const;
    void setSource(QQuickItem *source);

Q_SIGNALS:
    void sourceChanged();

protected:
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;

private:
    std::unique_ptr<ShadowedTexturePrivate> d;
};
