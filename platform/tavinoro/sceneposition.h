#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ScenePositionPrivate;

// The position of an item in its window's content coordinates, following moves of the item
// and of every item above it.
class ScenePosition : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("ScenePosition is an attached property")
    QML_ATTACHED(ScenePosition)

    Q_PROPERTY(qreal x READ x NOTIFY xChanged)
    Q_PROPERTY(qreal y READ y NOTIFY yChanged)

public:
    explicit ScenePosition(QObject *parent = nullptr);
    ~ScenePosition() override;

    static ScenePosition *qmlAttachedProperties(QObject *object);

    qreal x() const;
    qreal y() const;

Q_SIGNALS:
    void xChanged();
    void yChanged();

private:
    std::unique_ptr<ScenePositionPrivate> d;
};
