/*
 * Gives a popup or overlay item a z value from its layer's band and raises it above its open
 * neighbours when it shows. Every object is entered in a process-wide list for its lifetime, and
 * showing one scans that list for others of the same layer and window. A closed object keeps its
 * last value until it opens again or its layer changes.
 */
#include "overlayzstacking.h"

#include <QPointer>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQuickTemplates2/private/qquickdialog_p.h>
#include <QtQuickTemplates2/private/qquickdrawer_p.h>
#include <QtQuickTemplates2/private/qquickmenu_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquicktooltip_p.h>

#include <algorithm>
#include <vector>

class OverlayZStackingPrivate
{
public:
    explicit OverlayZStackingPrivate(OverlayZStacking *q) : q(q) { }

    OverlayZStacking *q;
    QPointer<QQuickPopup> popup;
    QPointer<QQuickItem> item;
    OverlayZStacking::Layer layer = OverlayZStacking::DefaultLowest;
    qreal z = 0;

    // Every stacking object of the process; few popups exist at a time, so a scan is cheap.
    static std::vector<OverlayZStackingPrivate *> &all()
    {
        static std::vector<OverlayZStackingPrivate *> list;
        return list;
    }

    OverlayZStacking::Layer defaultLayer() const;
    QQuickWindow *window() const;
    bool isShowing() const;
    qreal bandStart() const { return layer == OverlayZStacking::NoLayer ? 0 : layer * OverlayZStacking::BandSize; }
    void restack();
    void setZ(qreal value);
};

// A plain popup, an overlay item or any other parent ends up in DefaultLowest; FullScreen,
// Notification and NoLayer are reached only through setLayer().
OverlayZStacking::Layer OverlayZStackingPrivate::defaultLayer() const
{
    if (qobject_cast<QQuickDrawer *>(popup))
        return OverlayZStacking::Drawer;
    if (qobject_cast<QQuickMenu *>(popup))
        return OverlayZStacking::Menu;
    if (qobject_cast<QQuickToolTip *>(popup))
        return OverlayZStacking::ToolTip;
    if (qobject_cast<QQuickDialog *>(popup))
        return OverlayZStacking::Dialog;
    return OverlayZStacking::DefaultLowest;
}

QQuickWindow *OverlayZStackingPrivate::window() const
{
    if (popup)
        return popup->window();
    return item ? item->window() : nullptr;
}

bool OverlayZStackingPrivate::isShowing() const
{
    if (popup)
        return popup->isVisible();
    return item && item->isVisible();
}

// Takes one more than the highest z among open peers, or the band start when there are none. With
// menus (layer 5) open at 5000 and 5001 the next gets 5002; once all are closed, counting starts
// again at 5000.
void OverlayZStackingPrivate::restack()
{
    if (layer == OverlayZStacking::NoLayer) {
        setZ(0);
        return;
    }
    qreal next = bandStart();
    QQuickWindow *ownWindow = window();
    for (const OverlayZStackingPrivate *other : all()) {
        if (other == this || other->layer != layer || !other->isShowing() || other->window() != ownWindow)
            continue;
        next = std::max(next, other->z + 1);
    }
    // A band holds a thousand popups of one layer open at once; beyond that they share the top.
    setZ(std::min(next, bandStart() + OverlayZStacking::BandSize - 1));
}

void OverlayZStackingPrivate::setZ(qreal value)
{
    // Whole numbers only, so an exact comparison is right.
    if (z == value)
        return;
    z = value;
    Q_EMIT q->zChanged();
}

OverlayZStacking::OverlayZStacking(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<OverlayZStackingPrivate>(this))
{
    OverlayZStackingPrivate::all().push_back(d.get());
    d->popup = qobject_cast<QQuickPopup *>(parent);
    d->item = qobject_cast<QQuickItem *>(parent);
    d->layer = d->defaultLayer();
    d->z = d->bandStart();
    if (d->popup) {
        // This signal comes before the popup is visible, so it appears at its new z already.
        connect(d->popup, &QQuickPopup::aboutToShow, this, [this] { d->restack(); });
    } else if (d->item) {
        connect(d->item, &QQuickItem::visibleChanged, this, [this] {
            if (d->item->isVisible())
                d->restack();
        });
        // An item that is visible already sends no change signal, so it is stacked here.
        if (d->item->isVisible())
            d->restack();
    }
}

OverlayZStacking::~OverlayZStacking()
{
    auto &list = OverlayZStackingPrivate::all();
    // The list holds bare pointers; one left behind would be read by a later restack().
    list.erase(std::remove(list.begin(), list.end(), d.get()), list.end());
}

OverlayZStacking *OverlayZStacking::qmlAttachedProperties(QObject *object)
{
    return new OverlayZStacking(object);
}

OverlayZStacking::Layer OverlayZStacking::layer() const
{
    return d->layer;
}

void OverlayZStacking::setLayer(Layer layer)
{
    if (d->layer == layer)
        return;
    d->layer = layer;
    Q_EMIT layerChanged();
    // An open object goes above the open ones of its new layer; a closed one can wait at the band
    // start, as restack() runs when it opens.
    if (d->isShowing())
        d->restack();
    else
        d->setZ(d->bandStart());
}

void OverlayZStacking::resetLayer()
{
    setLayer(d->defaultLayer());
}

qreal OverlayZStacking::z() const
{
    return d->z;
}
