#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class IconPrivate;

// An icon by theme name, URL or image, optionally tinted or drawn as a mask.
class Icon : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask NOTIFY isMaskChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)

public:
    explicit Icon(QQuickItem *parent = nullptr);
    ~Icon() override;

    QVariant source() const;
    void setSource(const QVariant &source);
    QColor color() const;
    void setColor(const QColor &color);
    bool isMask() const;
    void setIsMask(bool isMask);
    bool isValid() const;

Q_SIGNALS:
    void sourceChanged();
    void colorChanged();
    void isMaskChanged();
    void validChanged();

private:
    std::unique_ptr<IconPrivate> d;
};
