#include "roundedrowbase.h"

#include "accessibilityrelay.h"
#include "rowbackground.h"
#include "rowcolors.h"
#include "rowcontentlayout.h"
#include "rowindicator.h"
#include "rowplatform.h"
#include "themecolors.h"

#include <QFontMetricsF>
#include <QJSValue>
#include <QMetaProperty>
#include <QQmlEngine>
#include <QtQml/private/qqmlproperty_p.h>
#include <QtQuick/private/qquickaccessibleattached_p.h>
#include <QtQuickTemplates2/private/qquickicon_p.h>
#include <QtQuickTemplates2/private/qquickitemdelegate_p_p.h>

#include <algorithm>
#include <cmath>

namespace {
// For connections to signals known only by their meta-object.
QMetaMethod ownSlot(const char *signature)
{
    const QMetaObject &mo = RoundedRowBase::staticMetaObject;
    return mo.method(mo.indexOfSlot(signature));
}

// QML's Math.round: halves go up.
qreal roundHalfUp(qreal value)
{
    return std::floor(value + 0.5);
}
} // namespace

class RoundedRowBasePrivate : public QQuickItemDelegatePrivate
{
    Q_DECLARE_PUBLIC(RoundedRowBase)

public:
    // A press on a light indicator, which takes no input itself, is the indicator's: the row is
    // not pressed meanwhile, and a release on the indicator clicks it.
    bool onIndicator(const QPointF &point) const
    {
        auto item = qobject_cast<RowIndicator *>(indicator.data());
        return item && item->isVisible() && item->contains(item->mapFromItem(q_func(), point));
    }

    bool handlePress(const QPointF &point, ulong timestamp) override
    {
        Q_Q(RoundedRowBase);
        if (!onIndicator(point))
            return QQuickItemDelegatePrivate::handlePress(point, timestamp);
        q->m_indicatorGesture = true;
        q->setIndicatorPressed(true);
        return true;
    }

    bool handleMove(const QPointF &point, ulong timestamp) override
    {
        Q_Q(RoundedRowBase);
        if (!q->m_indicatorGesture)
            return QQuickItemDelegatePrivate::handleMove(point, timestamp);
        q->setIndicatorPressed(onIndicator(point));
        return true;
    }

    bool handleRelease(const QPointF &point, ulong timestamp) override
    {
        Q_Q(RoundedRowBase);
        if (!q->m_indicatorGesture)
            return QQuickItemDelegatePrivate::handleRelease(point, timestamp);
        const bool click = onIndicator(point);
        endIndicatorGesture();
        if (click)
            q->__clickIndicator();
        return true;
    }

    void handleUngrab() override
    {
        Q_Q(RoundedRowBase);
        if (q->m_indicatorGesture)
            endIndicatorGesture();
        else
            QQuickItemDelegatePrivate::handleUngrab();
    }

    void endIndicatorGesture()
    {
        Q_Q(RoundedRowBase);
        q->m_indicatorGesture = false;
        touchId = -1;
        q->setIndicatorPressed(false);
    }

    // The content's, the background's or the indicator's implicit size.
    void itemImplicitWidthChanged(QQuickItem *item) override
    {
        QQuickItemDelegatePrivate::itemImplicitWidthChanged(item);
        implicitSizeChanged(item);
    }

    void itemImplicitHeightChanged(QQuickItem *item) override
    {
        QQuickItemDelegatePrivate::itemImplicitHeightChanged(item);
        implicitSizeChanged(item);
    }

    void implicitSizeChanged(QQuickItem *item)
    {
        Q_Q(RoundedRowBase);
        if (!q->isComponentComplete())
            return;
        if (item == indicator.data()) {
            q->applyIndicatorRoom();
            q->placeIndicator();
        }
        q->applyImplicitSize();
    }
};

RoundedRowBase::RoundedRowBase(QQuickItem *parent)
    : QQuickItemDelegate(*(new RoundedRowBasePrivate), parent)
{
    Q_D(RoundedRowBase);
    AccessibilityRelay::adopt(d);
    // The tint follows these three; hover, checked and focus come through the virtual hooks.
    connect(this, &QQuickItemDelegate::highlightedChanged, this, &RoundedRowBase::updateTint);
    connect(this, &QQuickAbstractButton::downChanged, this, &RoundedRowBase::updateTint);
    connect(this, &QQuickControl::visualFocusChanged, this, &RoundedRowBase::updateTint);
}

RoundedRowBase::~RoundedRowBase()
{
    Q_D(RoundedRowBase);
    AccessibilityRelay::forget(d);
    if (RowPlatform *platform = RowPlatform::instance(nullptr))
        platform->remove(this);
}

QVariant RoundedRowBase::listView() const
{
    return m_listSource.value;
}

void RoundedRowBase::setListView(const QVariant &listView)
{
    m_listSource.explicitlySet = true;
    setSource(m_listSource, listView, &RoundedRowBase::updateListSource, "updateListSource()");
    Q_EMIT listViewChanged();
}

QVariant RoundedRowBase::gridView() const
{
    return m_gridSource.value;
}

void RoundedRowBase::setGridView(const QVariant &gridView)
{
    m_gridSource.explicitlySet = true;
    setSource(m_gridSource, gridView, &RoundedRowBase::updateGridSource, "updateGridSource()");
    Q_EMIT gridViewChanged();
}

void RoundedRowBase::setDropAreaHovered(bool hovered)
{
    if (m_dropAreaHovered == hovered)
        return;
    m_dropAreaHovered = hovered;
    Q_EMIT dropAreaHoveredChanged();
    updateTint();
}

QQuickListView *RoundedRowBase::list() const
{
    return qobject_cast<QQuickListView *>(m_listSource.view.data());
}

QQuickGridView *RoundedRowBase::grid() const
{
    return qobject_cast<QQuickGridView *>(m_gridSource.view.data());
}

void RoundedRowBase::setCheckRow(bool checkRow)
{
    if (m_checkRow == checkRow)
        return;
    m_checkRow = checkRow;
    Q_EMIT __checkRowChanged();
    if (isComponentComplete())
        applyDefaults();
    updateTint();
}

qreal RoundedRowBase::fontHeight() const
{
    if (m_fontHeight < 0)
        m_fontHeight = std::ceil(QFontMetricsF(font()).height());
    return m_fontHeight;
}

QQuickPalette *RoundedRowBase::stylePalette() const
{
    Q_D(const RoundedRowBase);
    return d->palette();
}

void RoundedRowBase::__clickIndicator()
{
    Q_D(RoundedRowBase);
    nextCheckState();
    d->trigger();
}

// The defaults, with S the small spacing and H its half, rounded:
//   padding              the large spacing in tablet mode, else the medium one
//   horizontalPadding    padding + H
//   spacing              twice the large spacing in tablet mode, else S
//   left and right inset S; top (bottom) inset S for the first (last) row of a list, else H
//   icon size            large with a subtitle content, else small-medium in tablet mode and
//                        the size for labels elsewhere
//   hover                off on mobile
//   highlighted          current in the list or the grid
//   implicit size        the largest of the background's, the content's and the indicator's
//                        with the insets or paddings around them, at least two grid units high
//   width, height        the list's width, else the grid's cell width, else the implicit
//                        width; the grid's cell height, else the implicit height
// and for the check and radio rows the leading side's room for the indicator.
void RoundedRowBase::applyDefaults()
{
    RowPlatform *platform = RowPlatform::instance(qmlEngine(this));
    if (!platform || m_applying)
        return;
    m_applying = true;
    const RowPlatform::Metrics &m = platform->metrics();
    const qreal half = roundHalfUp(m.smallSpacing / 2);
    applyDefault(Padding, m.tabletMode ? m.largeSpacing : m.mediumSpacing);
    applyDefault(HorizontalPadding, padding() + half);
    applyDefault(Spacing, m.tabletMode ? m.largeSpacing * 2 : m.smallSpacing);
    applyDefault(LeftInset, m.smallSpacing);
    applyDefault(RightInset, m.smallSpacing);
    applyDefault(TopInset, m_firstInList ? m.smallSpacing : half);
    applyDefault(BottomInset, m_lastInList ? m.smallSpacing : half);
    const qreal icon = m_subtitleContent ? m.iconLarge : m.tabletMode ? m.iconSmallMedium : m.iconForLabels;
    applyDefault(IconWidth, icon);
    applyDefault(IconHeight, icon);
    applyDefault(HoverEnabled, !m.isMobile);
    applyDefault(Highlighted, m_current);
    applyIndicatorRoom();
    m_applying = false;
    if (isComponentComplete()) {
        applyImplicitSize();
        placeIndicator();
    }
    applyDefault(Width, m_viewWidth);
    applyDefault(Height, m_viewHeight);
}

// A default is written until something else changes the value or binds the property.
void RoundedRowBase::applyDefault(Default which, qreal value)
{
    DefaultValue &current = m_defaults[which];
    if (current.written) {
        if (current.value == value || currentValue(which) != current.value || hasBinding(which))
            return;
    }
    current.value = value;
    current.written = true;
    writeValue(which, value);
}

qreal RoundedRowBase::currentValue(Default which) const
{
    switch (which) {
    case Padding: return padding();
    case HorizontalPadding: return horizontalPadding();
    case Spacing: return spacing();
    case LeftInset: return leftInset();
    case RightInset: return rightInset();
    case TopInset: return topInset();
    case BottomInset: return bottomInset();
    case LeftPadding: return leftPadding();
    case RightPadding: return rightPadding();
    case IconWidth: return icon().width();
    case IconHeight: return icon().height();
    case ImplicitWidth: return implicitWidth();
    case ImplicitHeight: return implicitHeight();
    // Following the implicit size counts as -1, the value that asks for it.
    case Width: return widthValid() ? width() : -1;
    case Height: return heightValid() ? height() : -1;
    case HoverEnabled: return isHoverEnabled() ? 1 : 0;
    case Highlighted: return isHighlighted() ? 1 : 0;
    case DefaultCount: break;
    }
    return 0;
}

void RoundedRowBase::writeValue(Default which, qreal value)
{
    switch (which) {
    case Padding: setPadding(value); break;
    case HorizontalPadding: setHorizontalPadding(value); break;
    case Spacing: setSpacing(value); break;
    case LeftInset: setLeftInset(value); break;
    case RightInset: setRightInset(value); break;
    case TopInset: setTopInset(value); break;
    case BottomInset: setBottomInset(value); break;
    case LeftPadding: setLeftPadding(value); break;
    case RightPadding: setRightPadding(value); break;
    case IconWidth:
    case IconHeight: {
        QQuickIcon changed = icon();
        if (which == IconWidth)
            changed.setWidth(value);
        else
            changed.setHeight(value);
        setIcon(changed);
        break;
    }
    case ImplicitWidth: setImplicitWidth(value); break;
    case ImplicitHeight: setImplicitHeight(value); break;
    case Width:
        if (value < 0)
            resetWidth();
        else
            setWidth(value);
        break;
    case Height:
        if (value < 0)
            resetHeight();
        else
            setHeight(value);
        break;
    case HoverEnabled: setHoverEnabled(value != 0); break;
    case Highlighted: setHighlighted(value != 0); break;
    case DefaultCount: break;
    }
}

bool RoundedRowBase::hasBinding(Default which) const
{
    static const QList<QQmlPropertyIndex> indices = [] {
        const QMetaObject &mo = RoundedRowBase::staticMetaObject;
        const int icon = mo.indexOfProperty("icon");
        const QMetaObject &iconMo = QQuickIcon::staticMetaObject;
        const char *const names[] = {"padding", "horizontalPadding", "spacing", "leftInset", "rightInset", "topInset",
                                     "bottomInset", "leftPadding", "rightPadding"};
        QList<QQmlPropertyIndex> list;
        for (const char *name : names)
            list.append(QQmlPropertyIndex(mo.indexOfProperty(name)));
        list.append(QQmlPropertyIndex(icon, iconMo.indexOfProperty("width")));
        list.append(QQmlPropertyIndex(icon, iconMo.indexOfProperty("height")));
        for (const char *name : {"implicitWidth", "implicitHeight", "width", "height", "hoverEnabled", "highlighted"})
            list.append(QQmlPropertyIndex(mo.indexOfProperty(name)));
        return list;
    }();
    return QQmlPropertyPrivate::binding(const_cast<RoundedRowBase *>(this), indices.at(which));
}

void RoundedRowBase::applyIndicatorRoom()
{
    if (!m_checkRow)
        return;
    RowPlatform *platform = RowPlatform::instance(qmlEngine(this));
    if (!platform)
        return;
    const qreal room = horizontalPadding() + implicitIndicatorWidth() + spacing() + platform->metrics().smallSpacing;
    applyDefault(LeftPadding, isMirrored() ? horizontalPadding() : room);
    applyDefault(RightPadding, isMirrored() ? room : horizontalPadding());
}

void RoundedRowBase::applyImplicitSize()
{
    RowPlatform *platform = RowPlatform::instance(qmlEngine(this));
    const qreal minimumHeight = platform ? platform->metrics().gridUnit * 2 : 0;
    applyDefault(ImplicitWidth, std::max({implicitBackgroundWidth() + leftInset() + rightInset(),
                                          implicitContentWidth() + leftPadding() + rightPadding(),
                                          implicitIndicatorWidth() + leftPadding() + rightPadding()}));
    applyDefault(ImplicitHeight, std::max({implicitBackgroundHeight() + topInset() + bottomInset(),
                                           implicitContentHeight() + topPadding() + bottomPadding(),
                                           implicitIndicatorHeight() + topPadding() + bottomPadding(), minimumHeight}));
}

// The row's own indicators (those whose `control` it is) stand at the leading side, centred in
// the padded height: not mirrored, a small spacing after the horizontal padding; mirrored, the
// horizontal padding from the right edge.
void RoundedRowBase::placeIndicator()
{
    Q_D(RoundedRowBase);
    QQuickItem *item = d->indicator.data();
    RowPlatform *platform = RowPlatform::instance(qmlEngine(this));
    if (!item || !platform || !isComponentComplete() || item->property("control").value<QObject *>() != this)
        return;
    const qreal x = isMirrored() ? width() - item->width() - horizontalPadding()
                                 : horizontalPadding() + platform->metrics().smallSpacing;
    item->setPosition(QPointF(x, topPadding() + (availableHeight() - item->height()) / 2));
}

void RoundedRowBase::classBegin()
{
    QQuickItemDelegate::classBegin();
    if (RowPlatform *platform = RowPlatform::instance(qmlEngine(this)))
        platform->add(this);
    // Before anything of the QML is set, which then replaces what it sets.
    applyDefaults();
}

void RoundedRowBase::componentComplete()
{
    // Paddings and icon size as derived types and the application set them, before the content,
    // background and indicator are made from them.
    applyDefaults();
    QQuickItemDelegate::componentComplete();
    wireIndicator();
    updateListEnds();
    applyDefaults();
    updateTint();
}

void RoundedRowBase::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItemDelegate::itemChange(change, value);
    switch (change) {
    case ItemParentHasChanged:
        resolveDefaultSources();
        break;
    case ItemActiveFocusHasChanged:
        updateTint();
        break;
    case ItemChildAddedChange:
        // A new background or indicator.
        if (isComponentComplete()) {
            applyImplicitSize();
            if (value.item == d_func()->indicator.data()) {
                applyIndicatorRoom();
                placeIndicator();
            }
        }
        if (qobject_cast<RowBackground *>(value.item))
            updateTint();
        break;
    default:
        break;
    }
}

void RoundedRowBase::hoverChange()
{
    QQuickItemDelegate::hoverChange();
    updateTint();
}

void RoundedRowBase::fontChange(const QFont &newFont, const QFont &oldFont)
{
    QQuickItemDelegate::fontChange(newFont, oldFont);
    const qreal before = m_fontHeight;
    m_fontHeight = -1;
    if (!qFuzzyCompare(before, fontHeight()))
        Q_EMIT __fontHeightChanged();
}

void RoundedRowBase::contentItemChange(QQuickItem *newItem, QQuickItem *oldItem)
{
    QQuickItemDelegate::contentItemChange(newItem, oldItem);
    auto content = qobject_cast<RowContentLayout *>(newItem);
    const bool subtitle = content && content->hasSubtitle();
    if (subtitle != m_subtitleContent) {
        m_subtitleContent = subtitle;
        applyDefaults();
    }
    if (isComponentComplete())
        applyImplicitSize();
}

void RoundedRowBase::paddingChange(const QMarginsF &newPadding, const QMarginsF &oldPadding)
{
    QQuickItemDelegate::paddingChange(newPadding, oldPadding);
    if (!isComponentComplete() || m_applying)
        return;
    // The horizontal padding follows the padding, the indicator's room the horizontal padding.
    applyDefaults();
}

void RoundedRowBase::spacingChange(qreal newSpacing, qreal oldSpacing)
{
    QQuickItemDelegate::spacingChange(newSpacing, oldSpacing);
    if (isComponentComplete() && !m_applying)
        applyIndicatorRoom();
}

void RoundedRowBase::insetChange(const QMarginsF &newInset, const QMarginsF &oldInset)
{
    QQuickItemDelegate::insetChange(newInset, oldInset);
    if (isComponentComplete() && !m_applying)
        applyImplicitSize();
}

void RoundedRowBase::mirrorChange()
{
    QQuickItemDelegate::mirrorChange();
    if (!isComponentComplete())
        return;
    applyIndicatorRoom();
    placeIndicator();
}

void RoundedRowBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItemDelegate::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size())
        placeIndicator();
}

void RoundedRowBase::buttonChange(ButtonChange change)
{
    QQuickItemDelegate::buttonChange(change);
    if (change == ButtonCheckedChange) {
        updateIndicator();
        updateTint();
    }
}

// The direct delegates of a view get its attached object; other rows get none.
bool RoundedRowBase::isInView(const char *className) const
{
    QQuickItem *content = parentItem();
    QQuickItem *view = content ? content->parentItem() : nullptr;
    return view && view->inherits(className) && static_cast<QQuickFlickable *>(view)->contentItem() == content;
}

void RoundedRowBase::resolveDefaultSources()
{
    if (!m_listSource.explicitlySet) {
        QObject *attached = isInView("QQuickListView") ? qmlAttachedPropertiesObject<QQuickListView>(this) : nullptr;
        if (attached != m_listSource.object) {
            setSource(m_listSource, QVariant::fromValue(attached), &RoundedRowBase::updateListSource,
                      "updateListSource()");
            Q_EMIT listViewChanged();
        }
    }
    if (!m_gridSource.explicitlySet) {
        QObject *attached = isInView("QQuickGridView") ? qmlAttachedPropertiesObject<QQuickGridView>(this) : nullptr;
        if (attached != m_gridSource.object) {
            setSource(m_gridSource, QVariant::fromValue(attached), &RoundedRowBase::updateGridSource,
                      "updateGridSource()");
            Q_EMIT gridViewChanged();
        }
    }
}

// `value` is an object with `view` and `isCurrentItem` (an attached object, another row's, or
// any QObject or JavaScript object of that shape), or null.
void RoundedRowBase::setSource(Source &source, const QVariant &value, void (RoundedRowBase::*update)(),
                               const char *slot)
{
    for (const QMetaObject::Connection &connection : std::as_const(source.connections))
        disconnect(connection);
    source.connections.clear();
    source.value = value;
    source.object = value.metaType().flags().testFlag(QMetaType::PointerToQObject) ? value.value<QObject *>() : nullptr;
    if (QObject *object = source.object) {
        const QMetaObject *mo = object->metaObject();
        for (const char *name : {"view", "isCurrentItem"}) {
            const QMetaProperty property = mo->property(mo->indexOfProperty(name));
            if (property.hasNotifySignal())
                source.connections.append(connect(object, property.notifySignal(), this, ownSlot(slot)));
        }
    }
    (this->*update)();
}

void RoundedRowBase::readSource(Source &source)
{
    QQuickItem *view = nullptr;
    bool current = false;
    if (QObject *object = source.object) {
        view = qobject_cast<QQuickItem *>(object->property("view").value<QObject *>());
        current = object->property("isCurrentItem").toBool();
    } else if (source.value.metaType() == QMetaType::fromType<QJSValue>()) {
        const QJSValue value = source.value.value<QJSValue>();
        view = qobject_cast<QQuickItem *>(value.property(QStringLiteral("view")).toQObject());
        current = value.property(QStringLiteral("isCurrentItem")).toBool();
    } else if (source.value.metaType() == QMetaType::fromType<QVariantMap>()) {
        // A JavaScript object, as QML hands it to a variant property.
        const QVariantMap value = source.value.toMap();
        view = qobject_cast<QQuickItem *>(value.value(QStringLiteral("view")).value<QObject *>());
        current = value.value(QStringLiteral("isCurrentItem")).toBool();
    }
    source.current = current;
    if (view != source.view) {
        source.view = view;
        connectView();
        Q_EMIT __viewsChanged();
    }
}

void RoundedRowBase::updateListSource()
{
    readSource(m_listSource);
    m_current = m_listSource.current || m_gridSource.current;
    applyDefault(Highlighted, m_current);
}

void RoundedRowBase::updateGridSource()
{
    readSource(m_gridSource);
    m_current = m_listSource.current || m_gridSource.current;
    applyDefault(Highlighted, m_current);
}

void RoundedRowBase::connectView()
{
    for (const QMetaObject::Connection &connection : std::as_const(m_viewConnections))
        disconnect(connection);
    m_viewConnections.clear();
    if (QQuickListView *view = list()) {
        m_viewConnections.append(connect(view, &QQuickItem::widthChanged, this, &RoundedRowBase::updateViewSize));
        m_viewConnections.append(connect(view, &QQuickItemView::countChanged, this, &RoundedRowBase::updateListEnds));
        m_viewConnections.append(connect(view, &QQuickFlickable::topMarginChanged, this, &RoundedRowBase::updateListEnds));
        m_viewConnections.append(connect(view, &QQuickFlickable::bottomMarginChanged, this, &RoundedRowBase::updateListEnds));
    }
    if (QQuickGridView *view = grid()) {
        m_viewConnections.append(connect(view, &QQuickGridView::cellWidthChanged, this, &RoundedRowBase::updateViewSize));
        m_viewConnections.append(connect(view, &QQuickGridView::cellHeightChanged, this, &RoundedRowBase::updateViewSize));
    }
    updateViewSize();
    updateListEnds();
}

void RoundedRowBase::updateViewSize()
{
    // The width from the list when there is one, the height from the grid whenever there is one.
    QQuickListView *listView = list();
    QQuickGridView *gridView = grid();
    m_viewWidth = listView ? listView->width() : gridView ? gridView->cellWidth() : -1;
    m_viewHeight = gridView ? gridView->cellHeight() : -1;
    applyDefault(Width, m_viewWidth);
    applyDefault(Height, m_viewHeight);
}

// Only rows that declare an index property have a place in the list; an index that is not
// given (undefined) is no place either.
void RoundedRowBase::updateListEnds()
{
    QQuickListView *view = list();
    if (m_indexProperty == -2 && isComponentComplete()) {
        const QMetaObject *mo = metaObject();
        m_indexProperty = mo->indexOfProperty("index");
        const QMetaProperty property = mo->property(m_indexProperty);
        if (m_indexProperty >= 0 && property.hasNotifySignal())
            m_indexConnection = connect(this, property.notifySignal(), this, ownSlot("updateListEnds()"));
    }
    int index = -1;
    if (view && m_indexProperty >= 0) {
        const QVariant value = metaObject()->property(m_indexProperty).read(this);
        bool isNumber = false;
        const int number = value.toInt(&isNumber);
        if (isNumber && value.metaType() != QMetaType::fromType<QJSValue>())
            index = number;
    }
    const bool first = index == 0 && view->topMargin() == 0;
    const bool last = index >= 0 && index == view->count() - 1 && view->bottomMargin() == 0;
    if (first == m_firstInList && last == m_lastInList)
        return;
    m_firstInList = first;
    m_lastInList = last;
    applyDefaults();
}

// A style's check box or radio button made for this row (its `control`) only shows the row's
// state: it keeps no state of its own, is no Tab stop, is hidden from assistive technology
// (the row is the accessible element) and hands its clicks to the row.
void RoundedRowBase::wireIndicator()
{
    Q_D(RoundedRowBase);
    auto button = qobject_cast<QQuickAbstractButton *>(d->indicator.data());
    if (!button || button->property("control").value<QObject *>() != this)
        return;
    m_styleIndicator = button;
    button->setLeftPadding(0);
    button->setRightPadding(0);
    button->setActiveFocusOnTab(false);
    button->setCheckable(false);
    button->setChecked(isChecked());
    if (auto accessible = qobject_cast<QQuickAccessibleAttached *>(
            qmlAttachedPropertiesObject<QQuickAccessibleAttached>(button, true)))
        accessible->setIgnored(true);
    connect(button, &QQuickAbstractButton::clicked, this, &RoundedRowBase::__clickIndicator);
}

void RoundedRowBase::setIndicatorPressed(bool pressed)
{
    if (m_indicatorPressed == pressed)
        return;
    m_indicatorPressed = pressed;
    updateIndicator();
}

void RoundedRowBase::updateIndicator()
{
    Q_D(RoundedRowBase);
    if (m_styleIndicator)
        m_styleIndicator->setChecked(isChecked());
    else if (auto indicator = qobject_cast<RowIndicator *>(d->indicator.data()); indicator && indicator->control() == this)
        indicator->setState(isChecked(), m_indicatorPressed);
}

// The background shows the tint and the focus border from one state; the theme is looked at
// only while the row is tinted.
void RoundedRowBase::updateTint()
{
    Q_D(RoundedRowBase);
    auto background = qobject_cast<RowBackground *>(d->background.data());
    if (!background || !isComponentComplete())
        return;
    const bool emphasized = isHighlighted() || isDown() || hasVisualFocus() || (!m_checkRow && isChecked());
    const bool hover = isHovered() || m_dropAreaHovered;
    const bool border = hasVisualFocus() || hasActiveFocus();
    QObject *theme = nullptr;
    if (emphasized || hover) {
        theme = ThemeColors::theme(this, true);
        if (!m_themeConnection && theme)
            m_themeConnection = connect(theme, ThemeColors::changedSignal(), this, ownSlot("updateTint()"));
    } else if (m_themeConnection) {
        disconnect(m_themeConnection);
        m_themeConnection = {};
    }
    const QColor color = theme ? RowColors::tint(ThemeColors::color(theme, ThemeColors::Background),
                                                 ThemeColors::color(theme, ThemeColors::Highlight),
                                                 ThemeColors::color(theme, ThemeColors::Text), emphasized, hover)
                               : QColor(Qt::transparent);
    background->setTint(color, border ? 1 : 0);
}
