#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>

class IconPrivate;

// An icon by theme name, URL or image, optionally tinted or drawn as a mask. A name comes from
// the icon theme, else from the few icons the framework draws for the names the library uses
// (shown in `color`, or the theme's text colour), else from the theme under its freedesktop
// spelling. A name found nowhere shows nothing, quietly: applications ask for icons a machine
// may lack.
class Icon : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    // A theme icon name, a URL or path (file:, qrc:, relative to the QML file), a QImage or a QIcon.
    Q_PROPERTY(QVariant source READ source WRITE setSource NOTIFY sourceChanged)
    // Transparent keeps the icon's own colours; anything else paints the icon in it.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    // Paints the icon in `color`, or in the theme's text colour while `color` is transparent.
    Q_PROPERTY(bool isMask READ isMask WRITE setIsMask NOTIFY isMaskChanged)
    Q_PROPERTY(bool valid READ isValid NOTIFY validChanged)

public:
    explicit Icon(QQuickItem *parent = nullptr);
    ~Icon() override;

    // Gives the application an icon theme where the platform names none, and QIcon, through
    // which Qt Quick Controls find their icons, the icons the framework draws.
    static void installThemeFallbacks();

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

protected:
    void updatePolish() override;
    QSGNode *updatePaintNode(QSGNode *node, UpdatePaintNodeData *data) override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    void invalidate();
    std::unique_ptr<IconPrivate> d;
};
