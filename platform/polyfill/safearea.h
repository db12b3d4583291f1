#pragma once

#include <QMarginsF>
#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class SafeAreaPrivate;

// The four margins of a safe area, in pixels.
class SafeAreaMargins : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(qreal top READ top NOTIFY changed)
    Q_PROPERTY(qreal left READ left NOTIFY changed)
    Q_PROPERTY(qreal right READ right NOTIFY changed)
    Q_PROPERTY(qreal bottom READ bottom NOTIFY changed)

public:
    explicit SafeAreaMargins(QObject *parent = nullptr);

    qreal top() const { return m_margins.top(); }
    qreal left() const { return m_margins.left(); }
    qreal right() const { return m_margins.right(); }
    qreal bottom() const { return m_margins.bottom(); }

    void setMargins(const QMarginsF &margins);

Q_SIGNALS:
    void changed();

private:
    QMarginsF m_margins;
};

// The part of the window that system bars, cut-outs and rounded screen corners leave free,
// as margins, attached to any object (Qt Quick has this only from Qt 6.9 on). Desktops have
// no such areas: the margins are zero unless set for the process, which tests do.
class SafeArea : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("SafeArea is an attached property")
    QML_ATTACHED(SafeArea)
    Q_PROPERTY(SafeAreaMargins *margins READ margins CONSTANT)

public:
    explicit SafeArea(QObject *parent = nullptr);
    ~SafeArea() override;

    static SafeArea *qmlAttachedProperties(QObject *object);

    SafeAreaMargins *margins() const;

    // The margins of every window in the process; every SafeArea follows a change at once.
    static QMarginsF platformMargins();
    static void setPlatformMargins(const QMarginsF &margins);

    // QML access to setPlatformMargins() for tests; it changes the margins of every item.
    Q_INVOKABLE void setTestMargins(qreal top, qreal left, qreal right, qreal bottom);

private:
    std::unique_ptr<SafeAreaPrivate> d;
};
