#pragma once

#include <QQuickPaintedItem>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class StyleItemPrivate;

// Paints one element of the desktop look, chosen by elementType, from the state it is given.
// Only the tree-branch indicator ("itembranchindicator") is drawn; other elements paint
// nothing, so a view written for the full desktop style still loads.
//
// For the branch indicator, properties holds isItem (the row's own column rather than an
// ancestor's), hasChildren and hasSibling (a later sibling follows).
class StyleItem : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString elementType READ elementType WRITE setElementType NOTIFY elementTypeChanged)
    Q_PROPERTY(QVariantMap properties READ properties WRITE setProperties NOTIFY propertiesChanged)
    Q_PROPERTY(QQuickItem *control READ control WRITE setControl NOTIFY controlChanged)
    Q_PROPERTY(bool hover READ hover WRITE setHover NOTIFY hoverChanged)
    Q_PROPERTY(bool on READ isOn WRITE setOn NOTIFY onChanged)

public:
    explicit StyleItem(QQuickItem *parent = nullptr);
    ~StyleItem() override;

    QString elementType() const;
    void setElementType(const QString &type);
    QVariantMap properties() const;
    void setProperties(const QVariantMap &properties);
    QQuickItem *control() const;
    void setControl(QQuickItem *control);
    bool hover() const;
    void setHover(bool hover);
    bool isOn() const;
    void setOn(bool on);

    // A length of the style in pixels: "treeviewindentation" is the width of one tree level.
    // Unknown metrics give 0.
    Q_INVOKABLE int pixelMetric(const QString &metric) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void elementTypeChanged();
    void propertiesChanged();
    void controlChanged();
    void hoverChanged();
    void onChanged();

private:
    std::unique_ptr<StyleItemPrivate> d;
};
