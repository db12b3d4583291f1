#pragma once

#include <QPointer>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/QQuickItem>

class RoundedRowBase;

// The base of the light indicators: an item without input of its own, whose row places it and
// tells it what to show. Presses on it reach the row, which takes them as the indicator's.
class RowIndicator : public QQuickItem
{
    Q_OBJECT
    // The row it is the indicator of.
    Q_PROPERTY(RoundedRowBase *control READ control NOTIFY controlChanged FINAL)
    // The row's checked state, and a press on the indicator.
    Q_PROPERTY(bool checked READ isChecked NOTIFY checkedChanged FINAL)
    Q_PROPERTY(bool pressed READ isPressed NOTIFY pressedChanged FINAL)
    QML_NAMED_ELEMENT(RowIndicator)

public:
    explicit RowIndicator(QQuickItem *parent = nullptr);

    RoundedRowBase *control() const;
    bool isChecked() const { return m_checked; }
    bool isPressed() const { return m_pressed; }

    void setState(bool checked, bool pressed);

Q_SIGNALS:
    void controlChanged();
    void checkedChanged();
    void pressedChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    // Held as an item: the row lets go of its indicator while it is destroyed, when it is no
    // longer a row, and a typed pointer would be cast to what it no longer is.
    QPointer<QQuickItem> m_control;
    bool m_checked = false;
    bool m_pressed = false;
};
