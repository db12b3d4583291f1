#include "accessibilityrelay.h"

AccessibilityRelay::AccessibilityRelay()
{
    QAccessible::installActivationObserver(this);
}

AccessibilityRelay *AccessibilityRelay::instance()
{
    // Lives as long as the process: observers may go after the application object.
    static AccessibilityRelay *relay = new AccessibilityRelay;
    return relay;
}

void AccessibilityRelay::adopt(QAccessible::ActivationObserver *observer)
{
    AccessibilityRelay *relay = instance();
    QAccessible::removeActivationObserver(observer);
    relay->m_observers.insert(observer);
}

void AccessibilityRelay::forget(QAccessible::ActivationObserver *observer)
{
    instance()->m_observers.remove(observer);
}

void AccessibilityRelay::accessibilityActiveChanged(bool active)
{
    // An observer may create or destroy others while it is told.
    const QSet<QAccessible::ActivationObserver *> observers = m_observers;
    for (QAccessible::ActivationObserver *observer : observers) {
        if (m_observers.contains(observer))
            observer->accessibilityActiveChanged(active);
    }
}
