#pragma once

#include <QMetaProperty>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

#include <array>

// The text, search settings and focus of whichever search field a search popup field shows, as
// properties its aliases can name: reads come from the field, writes go to it. What is written
// while there is no field is kept and handed to the next one.
class SearchFieldProxy : public QObject
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QQuickItem *field READ field WRITE setField NOTIFY fieldChanged FINAL)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged FINAL)
    Q_PROPERTY(bool delaySearch READ delaySearch WRITE setDelaySearch NOTIFY delaySearchChanged FINAL)
    Q_PROPERTY(bool autoAccept READ autoAccept WRITE setAutoAccept NOTIFY autoAcceptChanged FINAL)
    Q_PROPERTY(bool fieldFocus READ fieldFocus WRITE setFieldFocus NOTIFY fieldFocusChanged FINAL)

public:
    explicit SearchFieldProxy(QObject *parent = nullptr);

    QQuickItem *field() const;
    void setField(QQuickItem *field);

    QString text() const;
    void setText(const QString &text);
    bool delaySearch() const;
    void setDelaySearch(bool delaySearch);
    bool autoAccept() const;
    void setAutoAccept(bool autoAccept);
    bool fieldFocus() const;
    void setFieldFocus(bool fieldFocus);

Q_SIGNALS:
    void fieldChanged();
    void textChanged();
    void delaySearchChanged();
    void autoAcceptChanged();
    void fieldFocusChanged();

private:
    enum Forwarded { Text, DelaySearch, AutoAccept, Focus, ForwardedCount };

    QVariant value(Forwarded which) const;
    void setValue(Forwarded which, const QVariant &value);
    void emitChanged(Forwarded which);

    QPointer<QQuickItem> m_field;
    // The field's properties, invalid where it has none of that name.
    std::array<QMetaProperty, ForwardedCount> m_properties;
    std::array<QMetaObject::Connection, ForwardedCount> m_connections;
    QMetaObject::Connection m_destroyedConnection;
    // Values while there is no field, and whether each was written then.
    std::array<QVariant, ForwardedCount> m_kept;
    std::array<bool, ForwardedCount> m_pending = {};
};
