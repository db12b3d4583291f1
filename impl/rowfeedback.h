#pragma once

#include <QColor>
#include <QHash>
#include <QList>
#include <QMetaProperty>
#include <QPointer>
#include <QSet>
#include <QVariant>

#include <map>
#include <QtQml/qqmlparserstatus.h>
#include <QtQml/qqmlregistration.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>

class QQuickItem;
class QVariantAnimation;
class RowFeedback;

// The visible children of non-zero height of one item (a form card's column), in child order:
// shared by the backgrounds of all rows in it, kept up to date by item change listeners, and
// telling each background only what concerns it. The counting children are kept by their
// place, so that the first and the last are at hand whatever the number of rows.
class SiblingTracker : public QObject, public QQuickItemChangeListener
{
public:
    static SiblingTracker *attach(QQuickItem *parent, RowFeedback *feedback);
    void detach(RowFeedback *feedback, QQuickItem *control);

    QList<QObject *> visibleItems();
    QQuickItem *first() const { return m_first; }
    QQuickItem *last() const { return m_last; }
    // Who reads the list; only they hear of its changes.
    void watchList(RowFeedback *feedback, bool watch);

    void itemChildAdded(QQuickItem *item, QQuickItem *child) override;
    void itemChildRemoved(QQuickItem *item, QQuickItem *child) override;
    void itemVisibilityChanged(QQuickItem *item) override;
    void itemGeometryChanged(QQuickItem *item, QQuickGeometryChange change, const QRectF &oldGeometry) override;
    void itemSiblingOrderChanged(QQuickItem *item) override;
    void itemDestroyed(QQuickItem *item) override;

private:
    explicit SiblingTracker(QQuickItem *parent);
    ~SiblingTracker() override;
    void listen(QQuickItem *child, bool on);
    void readOrder();
    void recount(QQuickItem *child);
    void changed();

    QQuickItem *m_parent;
    QHash<QQuickItem *, RowFeedback *> m_feedbacks; // by their row
    QSet<RowFeedback *> m_listWatchers;
    std::map<quint64, QQuickItem *> m_counting;
    QHash<QQuickItem *, quint64> m_keys;
    quint64 m_nextKey = 0;
    QQuickItem *m_first = nullptr;
    QQuickItem *m_last = nullptr;
    QList<QObject *> m_visible;
    bool m_dirty = true;
    bool m_reorderPending = false;
};

// What a form row's background shows: the row's feedback tint in the text colour, animated
// from one value to the next, and the rounded outer corners of the first and last visible row
// of a card that stands centred. It writes both into the background, its parent.
class RowFeedback : public QObject, public QQmlParserStatus
{
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QQuickItem *control READ control WRITE setControl NOTIFY controlChanged FINAL)
    // Whether the row's parent asks for rounded end rows (its `_roundCorners`).
    Q_PROPERTY(bool roundCorners READ roundCorners NOTIFY roundCornersChanged FINAL)
    // The visible, non-empty items beside the row, itself included.
    Q_PROPERTY(QVariant visibleItems READ visibleItems NOTIFY visibleItemsChanged FINAL)
    Q_PROPERTY(bool first READ isFirst NOTIFY placeChanged FINAL)
    Q_PROPERTY(bool last READ isLast NOTIFY placeChanged FINAL)
    QML_ELEMENT

public:
    explicit RowFeedback(QObject *parent = nullptr);
    ~RowFeedback() override;

    QQuickItem *control() const { return m_control; }
    void setControl(QQuickItem *control);
    bool roundCorners() const { return m_roundCorners; }
    QVariant visibleItems() const;
    bool isFirst() const { return m_first; }
    bool isLast() const { return m_last; }

    void classBegin() override { }
    void componentComplete() override;

    // From the tracker and the framework's settings.
    void siblingsChanged();
    void visibleListChanged();
    void platformChanged();

Q_SIGNALS:
    void controlChanged();
    void roundCornersChanged();
    void visibleItemsChanged();
    void placeChanged();

protected:
    void connectNotify(const QMetaMethod &signal) override;
    void disconnectNotify(const QMetaMethod &signal) override;

private Q_SLOTS:
    void updateParent();
    void updateRoundCorners();
    void updateTint();

private:
    void updatePlace();
    void writeCorners();

    QPointer<QQuickItem> m_control;
    QPointer<QQuickItem> m_parent;
    // The row the tracker knows this one by.
    QQuickItem *m_trackedControl = nullptr;
    QMetaProperty m_state[3]; // down, visualFocus, hovered
    QMetaProperty m_color;
    QPointer<QObject> m_corners;
    SiblingTracker *m_tracker = nullptr;
    QMetaObject::Connection m_parentConnection;
    QMetaObject::Connection m_roundConnection;
    QList<QMetaObject::Connection> m_stateConnections;
    QMetaObject::Connection m_themeConnection;
    QVariantAnimation *m_animation = nullptr;
    QColor m_tint;
    bool m_complete = false;
    bool m_roundCorners = false;
    bool m_first = false;
    bool m_last = false;
    bool m_cornersWritten = false;
    int m_listWatchers = 0;
};
