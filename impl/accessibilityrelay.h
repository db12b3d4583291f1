#pragma once

#include <QAccessible>
#include <QSet>

// Qt keeps one list of accessibility activation observers, and every control and label adds
// itself to it and takes itself out again, each time searching the whole list: with a row of
// a control and a label each, a list of rows costs time in the square of its length. Rows and
// their labels leave that list for this relay instead, which is a single observer there and
// keeps its own in a hashed set.
class AccessibilityRelay : public QAccessible::ActivationObserver
{
public:
    // Takes `observer` out of Qt's list; it hears about activation from here until forget().
    static void adopt(QAccessible::ActivationObserver *observer);
    // To be called before `observer` is destroyed.
    static void forget(QAccessible::ActivationObserver *observer);

    void accessibilityActiveChanged(bool active) override;

private:
    AccessibilityRelay();
    static AccessibilityRelay *instance();

    QSet<QAccessible::ActivationObserver *> m_observers;
};
