#pragma once

#include <QColor>
#include <QMetaProperty>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QUrl>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// What an avatar shows, worked out here rather than in bindings of its file: an avatar may
// stand in every row of a list. Initials and colour follow the name rules, the text colour the
// framework's colour utilities that the file hands over; each is looked up only when read. The
// icon and the picture, which most avatars never show, are made only once they are needed.
class AvatarBase : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

    Q_PROPERTY(QString name READ name WRITE setName NOTIFY nameChanged FINAL)
    Q_PROPERTY(QUrl source READ source WRITE setSource NOTIFY sourceChanged FINAL)
    Q_PROPERTY(bool cache READ cache WRITE setCache NOTIFY cacheChanged FINAL)
    Q_PROPERTY(bool asynchronous READ asynchronous WRITE setAsynchronous NOTIFY asynchronousChanged FINAL)
    // The square's side in device pixels until assigned.
    Q_PROPERTY(QSize sourceSize READ sourceSize WRITE setSourceSize NOTIFY sourceSizeChanged FINAL)
    Q_PROPERTY(QVariant iconSource READ iconSource WRITE setIconSource NOTIFY iconSourceChanged FINAL)
    Q_PROPERTY(int initialsMode READ initialsMode WRITE setInitialsMode NOTIFY initialsModeChanged FINAL)
    Q_PROPERTY(int imageMode READ imageMode WRITE setImageMode NOTIFY imageModeChanged FINAL)
    // The name's colour until assigned.
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged FINAL)
    // defaultInitialsColor until assigned.
    Q_PROPERTY(QColor initialsColor READ initialsColor WRITE setInitialsColor NOTIFY initialsColorChanged FINAL)
    Q_PROPERTY(QColor defaultInitialsColor READ textColor NOTIFY defaultInitialsColorChanged FINAL)
    Q_PROPERTY(QQuickItem *clippedContent READ clippedContent NOTIFY clippedContentChanged FINAL)

    // Set by the file: the square, the initials after which the icon and picture go, and the
    // framework's colour utilities.
    Q_PROPERTY(QQuickItem *__clippedContent READ clippedContent WRITE setClippedContent NOTIFY clippedContentChanged FINAL)
    Q_PROPERTY(QQuickItem *__initialsItem READ initialsItem WRITE setInitialsItem NOTIFY __initialsItemChanged FINAL)
    Q_PROPERTY(QObject *__colorUtils READ colorUtils WRITE setColorUtils NOTIFY __colorUtilsChanged FINAL)
    // Read by the file and its parts.
    Q_PROPERTY(qreal __diameter READ diameter NOTIFY __diameterChanged FINAL)
    Q_PROPERTY(QColor __textColor READ textColor NOTIFY defaultInitialsColorChanged FINAL)
    Q_PROPERTY(QString __initials READ initials NOTIFY __initialsChanged FINAL)
    Q_PROPERTY(bool __unsuitableForInitials READ unsuitableForInitials NOTIFY __initialsChanged FINAL)
    Q_PROPERTY(bool __showImage READ showImage NOTIFY __showImageChanged FINAL)
    Q_PROPERTY(bool __showInitials READ showInitials NOTIFY __showInitialsChanged FINAL)
    Q_PROPERTY(bool __showIcon READ showIcon NOTIFY __showIconChanged FINAL)
    // The parts, once made.
    Q_PROPERTY(QQuickItem *__icon READ icon NOTIFY __iconChanged FINAL)
    Q_PROPERTY(QQuickItem *__picture READ picture NOTIFY __pictureChanged FINAL)

public:
    explicit AvatarBase(QQuickItem *parent = nullptr);

    QString name() const;
    void setName(const QString &name);
    QUrl source() const;
    void setSource(const QUrl &source);
    bool cache() const;
    void setCache(bool cache);
    bool asynchronous() const;
    void setAsynchronous(bool asynchronous);
    QSize sourceSize() const;
    void setSourceSize(const QSize &size);
    QVariant iconSource() const;
    void setIconSource(const QVariant &source);
    int initialsMode() const;
    void setInitialsMode(int mode);
    int imageMode() const;
    void setImageMode(int mode);
    QColor color() const;
    void setColor(const QColor &color);
    QColor initialsColor() const;
    void setInitialsColor(const QColor &color);
    QQuickItem *clippedContent() const;
    void setClippedContent(QQuickItem *item);
    QQuickItem *initialsItem() const;
    void setInitialsItem(QQuickItem *item);
    QObject *colorUtils() const;
    void setColorUtils(QObject *utils);

    qreal diameter() const;
    QColor textColor() const;
    QString initials() const;
    bool unsuitableForInitials() const;
    bool showImage() const;
    bool showInitials() const;
    bool showIcon() const;
    QQuickItem *icon() const;
    QQuickItem *picture() const;

Q_SIGNALS:
    void nameChanged();
    void sourceChanged();
    void cacheChanged();
    void asynchronousChanged();
    void sourceSizeChanged();
    void iconSourceChanged();
    void initialsModeChanged();
    void imageModeChanged();
    void colorChanged();
    void initialsColorChanged();
    void defaultInitialsColorChanged();
    void clippedContentChanged();
    // Internal, private by the prefix as the file's own members are.
    void __initialsItemChanged();
    void __colorUtilsChanged();
    void __diameterChanged();
    void __initialsChanged();
    void __showImageChanged();
    void __showInitialsChanged();
    void __showIconChanged();
    void __iconChanged();
    void __pictureChanged();
    void __pictureStatusChanged();

protected:
    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void itemChange(ItemChange change, const ItemChangeData &value) override;

private:
    enum Part { IconPart, PicturePart };

    struct Shown
    {
        bool image;
        bool initials;
        bool icon;
    };
    Shown shown() const;
    bool pictureReady() const;
    void shownChanged();
    // The name's look-ups go stale together.
    void invalidateName();
    void invalidateColor();
    void updateDevicePixelRatio();
    // Makes the icon or the picture once something asks for it.
    void makeParts();
    QQuickItem *makePart(Part part);

    QString m_name;
    QUrl m_source;
    QVariant m_iconSource;
    QSize m_sourceSize;
    QColor m_color;
    QColor m_initialsColor;
    QPointer<QObject> m_colorUtils;
    QPointer<QQuickItem> m_clippedContent;
    QPointer<QQuickItem> m_initialsItem;
    QPointer<QQuickItem> m_icon;
    QPointer<QQuickItem> m_picture;
    QMetaProperty m_pictureStatus;
    // The picture's status that means loaded.
    int m_readyStatus = -1;
    QMetaObject::Connection m_screenConnection;
    qreal m_devicePixelRatio = 1;
    int m_initialsMode = 0;
    int m_imageMode = 1;
    bool m_cache = true;
    bool m_asynchronous = true;
    bool m_sourceSizeSet = false;
    bool m_colorSet = false;
    bool m_initialsColorSet = false;

    // Looked up on first read after their input changed.
    mutable QColor m_nameColor;
    mutable QColor m_textColor;
    mutable QString m_initials;
    mutable bool m_unsuitable = false;
    mutable bool m_nameColorValid = false;
    mutable bool m_textColorValid = false;
    mutable bool m_initialsValid = false;
};
