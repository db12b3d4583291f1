/*
 * Forwards four values between this object's properties and those of the current field, found by
 * name through its meta-object. The getters go through value() and the setters through setValue(),
 * which use the kept copies while there is no field. setField() does the handover: it saves the
 * old field's values, connects the new field, writes what is pending and then signals the values
 * that differ. The arrays all share the index order of Forwarded.
 */
#include "searchfieldproxy.h"

#include "impllogging.h"

namespace {

// The order must match the Forwarded enum, which indexes this array.
constexpr std::array<const char *, 4> s_names = {"text", "delaySearch", "autoAccept", "focus"};

}

SearchFieldProxy::SearchFieldProxy(QObject *parent)
    : QObject(parent)
{
    // What a field made by default starts with.
    m_kept = {QVariant(QString()), QVariant(false), QVariant(true), QVariant(false)};
}

QQuickItem *SearchFieldProxy::field() const
{
    return m_field;
}

void SearchFieldProxy::setField(QQuickItem *field)
{
    if (m_field == field)
        return;
    QObject::disconnect(m_destroyedConnection);
    std::array<QVariant, ForwardedCount> before;
    for (int i = 0; i < ForwardedCount; ++i) {
        // Read before the property is reset, as value() would otherwise return the kept copy
        // instead of the old field's value. The results also serve the comparison at the end.
        before[i] = value(Forwarded(i));
        QObject::disconnect(m_connections[i]);
        m_properties[i] = QMetaProperty();
    }
    if (m_field) {
        // A field that goes away leaves its last values here.
        for (int i = 0; i < ForwardedCount; ++i)
            m_kept[i] = before[i];
    }

    m_field = field;
    if (field) {
        const QMetaObject *meta = field->metaObject();
        for (int i = 0; i < ForwardedCount; ++i) {
            const int index = meta->indexOfProperty(s_names[i]);
            if (index < 0) {
                qCWarning(VELMORA_IMPL) << "The search field" << field << "has no property" << s_names[i];
                continue;
            }
            m_properties[i] = meta->property(index);
            if (m_properties[i].hasNotifySignal()) {
                // The field's signal is connected straight to the proxy's own: "text" gives
                // textChanged(), while "focus" gives fieldFocusChanged(), because the proxy's
                // property has another name.
                const QMetaMethod changed = metaObject()->method(
                    metaObject()->indexOfSignal(QByteArray(i == Focus ? "fieldFocus" : s_names[i]) + "Changed()"));
                m_connections[i] = QObject::connect(field, m_properties[i].notifySignal(), this, changed);
            }
            // Only values written while there was no field replace the new field's own. With "abc"
            // written beforehand, the field receives "abc", and the closing loop compares it with
            // the kept "abc" and finds no difference.
            if (m_pending[i]) {
                m_pending[i] = false;
                m_properties[i].write(field, m_kept[i]);
            }
        }
        // The field's values go with it.
        m_destroyedConnection = connect(field, &QObject::destroyed, this, [this] {
            // The QPointer is already null when destroyed is emitted, so reads now give the kept
            // values. The field's last values can no longer be compared, hence a signal for all
            // four.
            m_properties = {};
            Q_EMIT fieldChanged();
            for (int i = 0; i < ForwardedCount; ++i)
                emitChanged(Forwarded(i));
        });
    }
    Q_EMIT fieldChanged();
    for (int i = 0; i < ForwardedCount; ++i) {
        if (value(Forwarded(i)) != before[i])
            emitChanged(Forwarded(i));
    }
}

QVariant SearchFieldProxy::value(Forwarded which) const
{
    // A field that lacks the property reads as the kept value too.
    if (m_field && m_properties[which].isValid())
        return m_properties[which].read(m_field);
    return m_kept[which];
}

void SearchFieldProxy::setValue(Forwarded which, const QVariant &value)
{
    if (m_field && m_properties[which].isValid()) {
        // The field tells of the change itself.
        m_properties[which].write(m_field, value);
        return;
    }
    // A write to a property the present field lacks is dropped, not kept for the next field.
    if (m_field)
        return;
    // Marked even when the value equals the kept one: writing true to autoAccept, which starts as
    // true, must still override a next field that has false.
    m_pending[which] = true;
    if (m_kept[which] == value)
        return;
    m_kept[which] = value;
    emitChanged(which);
}

void SearchFieldProxy::emitChanged(Forwarded which)
{
    switch (which) {
    case Text:
        Q_EMIT textChanged();
        break;
    case DelaySearch:
        Q_EMIT delaySearchChanged();
        break;
    case AutoAccept:
        Q_EMIT autoAcceptChanged();
        break;
    case Focus:
        Q_EMIT fieldFocusChanged();
        break;
    case ForwardedCount:
        break;
    }
}

QString SearchFieldProxy::text() const
{
    return value(Text).toString();
}

void SearchFieldProxy::setText(const QString &text)
{
    setValue(Text, text);
}

bool SearchFieldProxy::delaySearch() const
{
    return value(DelaySearch).toBool();
}

void SearchFieldProxy::setDelaySearch(bool delaySearch)
{
    setValue(DelaySearch, delaySearch);
}

bool SearchFieldProxy::autoAccept() const
{
    return value(AutoAccept).toBool();
}

void SearchFieldProxy::setAutoAccept(bool autoAccept)
{
    setValue(AutoAccept, autoAccept);
}

bool SearchFieldProxy::fieldFocus() const
{
    return value(Focus).toBool();
}

void SearchFieldProxy::setFieldFocus(bool fieldFocus)
{
    setValue(Focus, fieldFocus);
}
