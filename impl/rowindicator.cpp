/*
 * Follows the item's parent: a row that becomes the parent is stored as the control and its
 * checked and pressed states are copied at once, after which both change only through setState().
 */
#include "rowindicator.h"

#include "roundedrowbase.h"

RowIndicator::RowIndicator(QQuickItem *parent)
    : QQuickItem(parent)
{
}

RoundedRowBase *RowIndicator::control() const
{
    // The downcast holds because itemChange() stores only what passed the qobject_cast.
    return static_cast<RoundedRowBase *>(m_control.data());
}

// The row makes its indicator its child.
void RowIndicator::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemParentHasChanged)
        return;
    // Null for any parent that is no row, which clears the control; checked and pressed then keep
    // their last values.
    auto control = qobject_cast<RoundedRowBase *>(value.item);
    if (m_control.data() == static_cast<QQuickItem *>(control))
        return;
    m_control = control;
    Q_EMIT controlChanged();
    if (control)
        setState(control->isChecked(), control->isIndicatorPressed());
}

void RowIndicator::setState(bool checked, bool pressed)
{
    if (checked != m_checked) {
        m_checked = checked;
        Q_EMIT checkedChanged();
    }
    if (pressed != m_pressed) {
        m_pressed = pressed;
        Q_EMIT pressedChanged();
    }
}
