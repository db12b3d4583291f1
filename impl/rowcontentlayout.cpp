/*
 * Watches the children of the row and column layouts, so that texts are asked for their width
 * early and labels are moved to the accessibility relay. Both layouts pass their item changes to a
 * TextCare member after the base class has handled them. It records each label it adopts, and that
 * list decides who is released when a label is moved away, is destroyed or outlives the TextCare.
 */
#include "rowcontentlayout.h"

#include "accessibilityrelay.h"

#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquicktext_p.h>
#include <QtQuickTemplates2/private/qquicklabel_p.h>
#include <QtQuickTemplates2/private/qquicklabel_p_p.h>

namespace {
// Not checked by UBSan's vptr check: it needs the type information of Qt's private label class,
// which Qt does not export, so the plugin would not load in a sanitizer build.
__attribute__((no_sanitize("vptr"))) QAccessible::ActivationObserver *observerOf(QQuickItem *label)
{
    // The cast is unchecked, so only items known to be a QQuickLabel may be passed.
    return static_cast<QQuickLabelPrivate *>(QQuickItemPrivate::get(label));
}
} // namespace

TextCare::~TextCare()
{
    // The labels go with their layout.
    for (QQuickItem *label : std::as_const(m_labels)) {
        // As a member of the layout, this is destroyed before the layout's base classes, and the
        // listener must not outlive it.
        QQuickItemPrivate::get(label)->removeItemChangeListener(this, QQuickItemPrivate::Destroyed);
        AccessibilityRelay::forget(observerOf(label));
    }
}

void TextCare::itemChange(QQuickItem::ItemChange change, const QQuickItem::ItemChangeData &value)
{
    if (change == QQuickItem::ItemChildAddedChange) {
        auto text = qobject_cast<QQuickText *>(value.item);
        if (!text)
            return;
        // The returned width is unused; the call is made for its effect on the text.
        if (!QQuickItemPrivate::get(text)->componentComplete)
            text->implicitWidth();
        if (qobject_cast<QQuickLabel *>(text) && !m_labels.contains(text)) {
            m_labels.append(text);
            QQuickItemPrivate::get(text)->addItemChangeListener(this, QQuickItemPrivate::Destroyed);
            AccessibilityRelay::adopt(observerOf(text));
        }
    } else if (change == QQuickItem::ItemChildRemovedChange && m_labels.contains(value.item)) {
        // It lives on elsewhere, and hears from Qt again.
        release(value.item, true);
    }
}

void TextCare::itemDestroyed(QQuickItem *item)
{
    // The label's observer is going away with it, so it is not installed again.
    if (m_labels.contains(item))
        release(item, false);
}

void TextCare::release(QQuickItem *label, bool reinstall)
{
    m_labels.removeOne(label);
    // Must mirror the registration made on adoption, with the same change type.
    QQuickItemPrivate::get(label)->removeItemChangeListener(this, QQuickItemPrivate::Destroyed);
    AccessibilityRelay::forget(observerOf(label));
    if (reinstall)
        QAccessible::installActivationObserver(observerOf(label));
}

RowContentLayout::RowContentLayout(QQuickItem *parent)
    : QQuickRowLayout(parent)
{
}

void RowContentLayout::setSubtitle(bool subtitle)
{
    if (m_subtitle == subtitle)
        return;
    m_subtitle = subtitle;
    Q_EMIT __subtitleChanged();
}

void RowContentLayout::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickRowLayout::itemChange(change, value);
    m_texts.itemChange(change, value);
}

RowContentColumn::RowContentColumn(QQuickItem *parent)
    : QQuickColumnLayout(parent)
{
}

void RowContentColumn::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickColumnLayout::itemChange(change, value);
    m_texts.itemChange(change, value);
}
