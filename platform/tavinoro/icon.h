#pragma once

#include <QColor>
#include <QQuickItem>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

class IconPrivate;

// An icon by theme name, URL or image, optionally tinted or drawn as a mask. A name comes from
// the icon theme, else from the few icons the framework draws for the names the library uses
// (shown in `color`, or the theme's text colour), else from the theme under its freedesktop
// spelling. A tinted name is looked up by tintedName(). A name found nowhere shows nothing,
// quietly: applications ask for icons a machine may lack.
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

    // The name to look a tinted icon up by. Tinting keeps only an icon's shape, so a colour
    // icon shows as a solid silhouette; the theme's symbolic variant ("<name>-symbolic"), or
    // one the framework draws under that name, shows the same thing in one colour. Names
    // without such a variant, paths and URLs come back as they are.
    static QString tintedName(const QString &name);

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
    void reresolve();
    std::unique_ptr<IconPrivate> d;
};

// Icon names as Qt Quick Controls' icon.name wants them. Styles that tint their controls' icons
// (Basic, Material) would turn colour icons into silhouettes; Fusion shows icons in their own
// colours, where a symbolic icon drawn for tinting could hardly be seen on a dark palette.
class IconNames : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    // What a tinted icon of that name shows: Icon::tintedName().
    Q_INVOKABLE QString tinted(const QString &name) const { return Icon::tintedName(name); }
    // The name for a control's icon.name: tinted(name) where the style tints its controls'
    // icons, the name itself where it does not.
    Q_INVOKABLE QString forControls(const QString &name) const;

private:
    // Whether the style's tool buttons tint their icons; found once, from one of them.
    mutable std::optional<bool> m_styleTints;
};
