/*
 * Keeps a row and the button serving as its indicator in step both ways. Setting either one
 * rebuilds the connections in connectBoth(), which does nothing more until both are there. Changes
 * of the row reach the indicator through showRowState(), and changes of the indicator return
 * through takeIndicatorChange(), with m_showing telling the two directions apart. A check delegate
 * paired with a check box exchanges the full check state, any other pair just checked.
 */
#include "toggleindicatorlink.h"

#include <QtQml/private/qqmlproperty_p.h>
#include <QtQuickTemplates2/private/qquickabstractbutton_p.h>
#include <QtQuickTemplates2/private/qquickcheckbox_p.h>
#include <QtQuickTemplates2/private/qquickcheckdelegate_p.h>

ToggleIndicatorLink::ToggleIndicatorLink(QObject *parent)
    : QObject(parent)
{
}

void ToggleIndicatorLink::setControl(QQuickAbstractButton *control)
{
    if (m_control == control)
        return;
    m_control = control;
    connectBoth();
    Q_EMIT controlChanged();
}

void ToggleIndicatorLink::setIndicator(QQuickAbstractButton *indicator)
{
    if (m_indicator == indicator)
        return;
    m_indicator = indicator;
    connectBoth();
    Q_EMIT indicatorChanged();
}

void ToggleIndicatorLink::connectBoth()
{
    // The old pair has to be cut off first, or a replaced button would go on driving the new one.
    for (const QMetaObject::Connection &connection : std::as_const(m_connections))
        disconnect(connection);
    m_connections.clear();
    m_checkRow = qobject_cast<QQuickCheckDelegate *>(m_control.data());
    m_checkBox = qobject_cast<QQuickCheckBox *>(m_indicator.data());
    // Both or neither: a check delegate with another kind of indicator is treated as a plain
    // checkable pair.
    if (!m_checkRow || !m_checkBox)
        m_checkRow = nullptr, m_checkBox = nullptr;
    if (!m_control || !m_indicator)
        return;

    QQuickAbstractButton *row = m_control;
    QQuickAbstractButton *box = m_indicator;
    // The indicator takes no focus from clicks or the Tab key.
    box->setFocusPolicy(Qt::NoFocus);
    box->setPadding(0);
    box->setSpacing(0);

    auto show = [this] { showRowState(); };
    m_connections << connect(row, &QQuickAbstractButton::checkedChanged, this, show)
                  << connect(row, &QQuickItem::enabledChanged, this, show);
    if (m_checkRow) {
        m_connections << connect(m_checkRow, &QQuickCheckDelegate::checkStateChanged, this, show)
                      << connect(m_checkRow, &QQuickCheckDelegate::tristateChanged, this, show)
                      << connect(m_checkRow, &QQuickCheckDelegate::nextCheckStateChanged, this, show);
    }
    // A check box reports a step between two checked states only as a change of its check
    // state, without toggled.
    if (m_checkBox)
        m_connections << connect(m_checkBox, &QQuickCheckBox::checkStateChanged, this, [this] { takeIndicatorChange(); });
    else
        m_connections << connect(box, &QQuickAbstractButton::checkedChanged, this, [this] { takeIndicatorChange(); })
                      << connect(box, &QQuickAbstractButton::toggled, row, &QQuickAbstractButton::toggled);
    // Signals joined to signals: a click on the indicator is emitted as the row's own, so handlers
    // on the row need not know which was pressed.
    m_connections << connect(box, &QQuickAbstractButton::clicked, row, &QQuickAbstractButton::clicked)
                  << connect(box, &QQuickAbstractButton::pressAndHold, row, &QQuickAbstractButton::pressAndHold)
                  << connect(box, &QQuickAbstractButton::doubleClicked, row, &QQuickAbstractButton::doubleClicked);
    // On linking, the row's state wins over whatever the indicator had.
    showRowState();
}

void ToggleIndicatorLink::showRowState()
{
    // The setters below make the indicator emit its change signals at once; the flag has
    // takeIndicatorChange() ignore them, so that a half-copied state is not written back to the
    // row.
    m_showing = true;
    m_indicator->setEnabled(m_control->isEnabled());
    if (m_checkRow) {
        m_checkBox->setTristate(m_checkRow->isTristate());
        m_checkBox->setProperty("nextCheckState", m_checkRow->property("nextCheckState"));
        m_checkBox->setCheckState(m_checkRow->checkState());
    } else {
        m_indicator->setChecked(m_control->isChecked());
    }
    m_showing = false;
}

void ToggleIndicatorLink::takeIndicatorChange()
{
    if (m_showing)
        return;
    if (m_checkRow) {
        // The state the box moved to is the one a click on the row gives: both follow the
        // row's tristate and next-state function.
        if (m_checkBox->checkState() == m_checkRow->checkState())
            return;
        m_checkRow->setCheckState(m_checkBox->checkState());
        // Shows what the row really holds now, which a handler may have altered during the write.
        showRowState();
        // The check box's own toggled is not forwarded, so the row's is emitted here, once its new
        // state is in place.
        Q_EMIT m_control->toggled();
        return;
    }
    // Equal states end the exchange. With the row unchecked and the indicator just switched on,
    // true differs from false and the row is set to true; the row's change signal then finds the
    // indicator already true. toggled is not emitted here, as connectBoth() forwards the
    // indicator's.
    if (m_indicator->isChecked() == m_control->isChecked())
        return;
    // As a user's change of the row would, it replaces the application's binding.
    QQmlPropertyPrivate::removeBinding(QQmlProperty(m_control, QStringLiteral("checked")));
    m_control->setChecked(m_indicator->isChecked());
    showRowState();
}
