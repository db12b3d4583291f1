#pragma once

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

class QQuickAbstractButton;
class QQuickCheckBox;
class QQuickCheckDelegate;

// Keeps a toggle row and the indicator control it shows together: the row holds the state, the
// indicator shows it and hands the row what the user does on it.
//
// The indicator never takes focus, has no paddings, spacing or label room, is enabled with the
// row and shows the row's checked state (and a check row's check state, tristate and next-state
// function). A change the user makes on it is written to the row, which then emits `toggled`;
// its clicks, long presses and double clicks are the row's. A check row takes the indicator's
// new check state, so a click on the box steps a tristate row as a click on the row does; the
// other rows take its checked value and drop a binding on theirs, as a user's own change would.
class ToggleIndicatorLink : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QQuickAbstractButton *control READ control WRITE setControl NOTIFY controlChanged FINAL)
    Q_PROPERTY(QQuickAbstractButton *indicator READ indicator WRITE setIndicator NOTIFY indicatorChanged FINAL)
    QML_ELEMENT

public:
    explicit ToggleIndicatorLink(QObject *parent = nullptr);

    QQuickAbstractButton *control() const { return m_control; }
    void setControl(QQuickAbstractButton *control);
    QQuickAbstractButton *indicator() const { return m_indicator; }
    void setIndicator(QQuickAbstractButton *indicator);

Q_SIGNALS:
    void controlChanged();
    void indicatorChanged();

private:
    void connectBoth();
    void showRowState();
    void takeIndicatorChange();

    QPointer<QQuickAbstractButton> m_control;
    QPointer<QQuickAbstractButton> m_indicator;
    // The check-state pair, when both are check controls.
    QQuickCheckDelegate *m_checkRow = nullptr;
    QQuickCheckBox *m_checkBox = nullptr;
    QList<QMetaObject::Connection> m_connections;
    bool m_showing = false;
};
