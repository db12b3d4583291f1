#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class OverlayZStackingPrivate;

// Stacking of popups (and overlay items) over each other. Every layer owns a band of z values
// above the bands of the layers before it; within a layer, a popup that opens is placed above
// the popups of its layer that are open in the same window. Popups use it as
//     z: Tavinoro.OverlayZStacking.z
// and the value is computed again each time the popup opens.
class OverlayZStacking : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("OverlayZStacking is an attached property")
    QML_ATTACHED(OverlayZStacking)

    Q_PROPERTY(Layer layer READ layer WRITE setLayer RESET resetLayer NOTIFY layerChanged)
    Q_PROPERTY(qreal z READ z NOTIFY zChanged)

public:
    // In stacking order, lowest first.
    enum Layer { NoLayer, DefaultLowest, Drawer, FullScreen, Dialog, Menu, Notification, ToolTip };
    Q_ENUM(Layer)

    // The z values of one layer: [layer * BandSize, (layer + 1) * BandSize).
    static constexpr qreal BandSize = 1000;

    explicit OverlayZStacking(QObject *parent = nullptr);
    ~OverlayZStacking() override;

    static OverlayZStacking *qmlAttachedProperties(QObject *object);

    // Without an explicit layer, the layer follows the kind of popup (drawer, menu, tool tip,
    // dialog); anything else is DefaultLowest.
    Layer layer() const;
    void setLayer(Layer layer);
    void resetLayer();

    qreal z() const;

Q_SIGNALS:
    void layerChanged();
    void zChanged();

private:
    friend class OverlayZStackingPrivate;
    std::unique_ptr<OverlayZStackingPrivate> d;
};
