/*
 * Decides whether an avatar shows a picture, initials or an icon, and creates the icon and picture
 * items only once they are needed. Setters store a value, clear what was derived from it and send
 * signals; getters work out initials and colours on the first read and keep them. Changes that can
 * affect the choice go through shownChanged(), which announces it and then lets makeParts() create
 * what has become necessary. No part is made before the component is complete and has a clipped
 * content item to hold it.
 */
#include "avatarbase.h"

#include "impllogging.h"
#include "namerules.h"

#include <QGuiApplication>
#include <QHash>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickWindow>
#include <QScreen>

#include <array>

namespace {

// The numbers of the avatar file's enumerations.
constexpr int AlwaysShowImage = 0;
constexpr int AdaptiveImageOrInitials = 1;
constexpr int AlwaysShowInitials = 2;
constexpr int UseInitials = 0;
constexpr int UseIcon = 1;

// Looks an enumeration value up by name at run time. A null object, an unknown enumeration and an
// unknown key all give -1.
int enumValue(const QObject *object, const char *enumeration, const char *key)
{
    if (!object)
        return -1;
    const QMetaObject *meta = object->metaObject();
    const int index = meta->indexOfEnumerator(enumeration);
    return index < 0 ? -1 : meta->enumerator(index).keyToValue(key);
}

// `brightnessForColor` of the framework's colour utilities, or -1.
int brightness(QObject *utils, const QColor &color)
{
    if (!utils)
        return -1;
    const QMetaObject *meta = utils->metaObject();
    const int index = meta->indexOfMethod("brightnessForColor(QColor)");
    if (index < 0) {
        qCWarning(VELMORA_IMPL) << utils << "has no brightnessForColor(QColor)";
        return -1;
    }
    const QMetaMethod method = meta->method(index);
    // The result is an enumeration of the utilities' class: read through its own meta-type.
    QVariant result(method.returnMetaType());
    // The direct connection runs the method before invoke() returns, so the result is filled in
    // when it is converted below.
    if (!method.invoke(utils, Qt::DirectConnection, QGenericReturnArgument(method.typeName(), result.data()),
                       Q_ARG(QColor, color))
        || !result.canConvert<int>())
        return -1;
    return result.toInt();
}

// One component per part and engine, made on first use and owned by the engine.
QQmlComponent *partComponent(QQmlEngine *engine, int part)
{
    // The engine deletes its components, which clears these pointers. An entry left by a destroyed
    // engine therefore gets a new component, even if another engine later has the same address.
    static QHash<QQmlEngine *, std::array<QPointer<QQmlComponent>, 2>> components;
    QPointer<QQmlComponent> &component = components[engine][part];
    if (!component) {
        // Indexed by the part's number, so the order here must match the values of Part: the icon
        // first, the picture second.
        static const std::array<QUrl, 2> urls = {
            QUrl(QStringLiteral("qrc:/qt/qml/org/ovo/velmora/impl/AvatarIcon.qml")),
            QUrl(QStringLiteral("qrc:/qt/qml/org/ovo/velmora/impl/AvatarPicture.qml")),
        };
        component = new QQmlComponent(engine, urls[part], engine);
        if (component->isError())
            qCWarning(VELMORA_IMPL) << "Cannot make a part of the avatar:" << component->errors();
    }
    return component;
}

}

AvatarBase::AvatarBase(QQuickItem *parent)
    : QQuickItem(parent)
    , m_iconSource(QStringLiteral("user"))
{
}

QString AvatarBase::name() const
{
    return m_name;
}

void AvatarBase::setName(const QString &name)
{
    if (m_name == name)
        return;
    m_name = name;
    Q_EMIT nameChanged();
    invalidateName();
}

QUrl AvatarBase::source() const
{
    return m_source;
}

void AvatarBase::setSource(const QUrl &source)
{
    if (m_source == source)
        return;
    m_source = source;
    Q_EMIT sourceChanged();
    makeParts();
}

bool AvatarBase::cache() const
{
    return m_cache;
}

void AvatarBase::setCache(bool cache)
{
    if (m_cache == cache)
        return;
    m_cache = cache;
    Q_EMIT cacheChanged();
}

bool AvatarBase::asynchronous() const
{
    return m_asynchronous;
}

void AvatarBase::setAsynchronous(bool asynchronous)
{
    if (m_asynchronous == asynchronous)
        return;
    m_asynchronous = asynchronous;
    Q_EMIT asynchronousChanged();
}

QSize AvatarBase::sourceSize() const
{
    if (m_sourceSizeSet)
        return m_sourceSize;
    const qreal side = diameter() * m_devicePixelRatio;
    // By default the picture is loaded at the physical size of the avatar: a diameter of 40 at a
    // ratio of 1.5 gives 60 by 60. Fractions are rounded.
    return QSizeF(side, side).toSize();
}

void AvatarBase::setSourceSize(const QSize &size)
{
    if (m_sourceSizeSet && m_sourceSize == size)
        return;
    // Taken before the flag is set, while it can still be the computed default. Setting 60 by 60
    // where the default is already that fixes the size without a signal, as readers see no change.
    const QSize before = sourceSize();
    m_sourceSize = size;
    m_sourceSizeSet = true;
    if (before != size)
        Q_EMIT sourceSizeChanged();
}

QVariant AvatarBase::iconSource() const
{
    return m_iconSource;
}

void AvatarBase::setIconSource(const QVariant &source)
{
    if (m_iconSource == source)
        return;
    m_iconSource = source;
    Q_EMIT iconSourceChanged();
}

int AvatarBase::initialsMode() const
{
    return m_initialsMode;
}

void AvatarBase::setInitialsMode(int mode)
{
    if (m_initialsMode == mode)
        return;
    m_initialsMode = mode;
    Q_EMIT initialsModeChanged();
    shownChanged();
}

int AvatarBase::imageMode() const
{
    return m_imageMode;
}

void AvatarBase::setImageMode(int mode)
{
    if (m_imageMode == mode)
        return;
    m_imageMode = mode;
    Q_EMIT imageModeChanged();
    shownChanged();
}

QColor AvatarBase::color() const
{
    if (m_colorSet)
        return m_color;
    if (!m_nameColorValid) {
        // The style is read here, so a later change of style keeps this colour.
        m_nameColor = NameRules::color(m_name);
        m_nameColorValid = true;
    }
    return m_nameColor;
}

void AvatarBase::setColor(const QColor &color)
{
    // The first call counts even if the colour equals the stored one, because from then on the
    // name no longer determines it.
    if (m_colorSet && m_color == color)
        return;
    m_color = color;
    m_colorSet = true;
    Q_EMIT colorChanged();
    invalidateColor();
}

QColor AvatarBase::initialsColor() const
{
    // Unless set explicitly, this follows the background through textColor().
    return m_initialsColorSet ? m_initialsColor : textColor();
}

void AvatarBase::setInitialsColor(const QColor &color)
{
    if (m_initialsColorSet && m_initialsColor == color)
        return;
    m_initialsColor = color;
    m_initialsColorSet = true;
    Q_EMIT initialsColorChanged();
}

QQuickItem *AvatarBase::clippedContent() const
{
    return m_clippedContent;
}

void AvatarBase::setClippedContent(QQuickItem *item)
{
    if (m_clippedContent == item)
        return;
    m_clippedContent = item;
    Q_EMIT clippedContentChanged();
}

QQuickItem *AvatarBase::initialsItem() const
{
    return m_initialsItem;
}

void AvatarBase::setInitialsItem(QQuickItem *item)
{
    if (m_initialsItem == item)
        return;
    m_initialsItem = item;
    Q_EMIT __initialsItemChanged();
}

QObject *AvatarBase::colorUtils() const
{
    return m_colorUtils;
}

void AvatarBase::setColorUtils(QObject *utils)
{
    if (m_colorUtils == utils)
        return;
    m_colorUtils = utils;
    Q_EMIT __colorUtilsChanged();
    invalidateColor();
}

qreal AvatarBase::diameter() const
{
    return qMin(width(), height());
}

QColor AvatarBase::textColor() const
{
    if (!m_textColorValid) {
        // Black on a light colour, white on a dark one, by the framework's rule.
        const bool light = brightness(m_colorUtils, color()) == enumValue(m_colorUtils, "Brightness", "Light");
        m_textColor = QColor(light ? Qt::black : Qt::white);
        m_textColorValid = true;
    }
    return m_textColor;
}

QString AvatarBase::initials() const
{
    if (!m_initialsValid) {
        m_initials = NameRules::initials(m_name);
        m_unsuitable = NameRules::isUnsuitableForInitials(m_name);
        m_initialsValid = true;
    }
    return m_initials;
}

bool AvatarBase::unsuitableForInitials() const
{
    // Called for its side effect: it fills m_unsuitable along with the initials.
    initials();
    return m_unsuitable;
}

bool AvatarBase::showImage() const
{
    return shown().image;
}

bool AvatarBase::showInitials() const
{
    return shown().initials;
}

bool AvatarBase::showIcon() const
{
    return shown().icon;
}

QQuickItem *AvatarBase::icon() const
{
    return m_icon;
}

QQuickItem *AvatarBase::picture() const
{
    return m_picture;
}

// For the known modes exactly one of the three is true. AlwaysShowImage wins even while nothing is
// loaded; the adaptive mode falls back until the picture is ready. A name unsuitable for initials
// gives the icon even under UseInitials. The name is examined only when no image is shown.
AvatarBase::Shown AvatarBase::shown() const
{
    const bool image = m_imageMode == AlwaysShowImage || (m_imageMode == AdaptiveImageOrInitials && pictureReady());
    if (image)
        return {true, false, false};
    const bool unsuitable = unsuitableForInitials();
    return {false, m_initialsMode == UseInitials && !unsuitable, m_initialsMode == UseIcon || unsuitable};
}

bool AvatarBase::pictureReady() const
{
    // The status is read through the meta-object and compared with the number that makeParts()
    // looked up under "Ready".
    return m_picture && m_pictureStatus.isValid() && m_pictureStatus.read(m_picture).toInt() == m_readyStatus;
}

void AvatarBase::shownChanged()
{
    // The bindings that read these compare for themselves; working out which changed would
    // cost the look-ups this class defers.
    Q_EMIT __showImageChanged();
    Q_EMIT __showInitialsChanged();
    Q_EMIT __showIconChanged();
    makeParts();
}

void AvatarBase::invalidateName()
{
    // Cleared before the signal, since a binding may read the initials again while the signal is
    // being sent.
    m_initialsValid = false;
    Q_EMIT __initialsChanged();
    // A colour set by hand does not depend on the name, so it and the text colour derived from it
    // stay valid.
    if (!m_colorSet) {
        m_nameColorValid = false;
        Q_EMIT colorChanged();
        invalidateColor();
    }
    shownChanged();
}

void AvatarBase::invalidateColor()
{
    m_textColorValid = false;
    // The default changes in either case; the colour in use changes only while it follows that
    // default.
    Q_EMIT defaultInitialsColorChanged();
    if (!m_initialsColorSet)
        Q_EMIT initialsColorChanged();
}

void AvatarBase::makeParts()
{
    // Setters also run while the component is still being built. Waiting for completion keeps a
    // part from being made for a passing combination of values; componentComplete() calls this
    // again.
    if (!isComponentComplete() || !m_clippedContent)
        return;
    // A part is kept once made, even if a later mode no longer shows it.
    if (!m_icon && showIcon()) {
        m_icon = makePart(IconPart);
        Q_EMIT __iconChanged();
    }
    // In the adaptive mode the picture has to exist before it can be shown, because it is the item
    // that loads the source and reports when it is ready. Initials or the icon stand in until
    // then.
    if (!m_picture && !m_source.isEmpty() && m_imageMode != AlwaysShowInitials) {
        m_picture = makePart(PicturePart);
        if (m_picture) {
            const QMetaObject *meta = m_picture->metaObject();
            // The property and the number for "Ready" are looked up once here, so that
            // pictureReady() need not search by name on each read.
            m_pictureStatus = meta->property(meta->indexOfProperty("status"));
            m_readyStatus = enumValue(m_picture, "Status", "Ready");
            const QMetaMethod changed = metaObject()->method(metaObject()->indexOfSignal("__pictureStatusChanged()"));
            // The picture's type is known only at run time, so its notify signal is connected
            // through meta-methods. It is relayed to a signal of this class, which then triggers
            // shownChanged().
            QObject::connect(m_picture, m_pictureStatus.notifySignal(), this, changed);
            connect(this, &AvatarBase::__pictureStatusChanged, this, &AvatarBase::shownChanged);
        }
        Q_EMIT __pictureChanged();
        // The picture may have become ready during its creation, before the connections above
        // existed, so the choice is announced once here.
        shownChanged();
    }
}

QQuickItem *AvatarBase::makePart(Part part)
{
    QQmlEngine *engine = qmlEngine(this);
    if (!engine)
        return nullptr;
    QQmlComponent *component = partComponent(engine, part);
    if (!component || !component->isReady())
        return nullptr;
    // The avatar is passed as an initial property so that the part's bindings already have it when
    // they are first evaluated.
    QObject *object = component->createWithInitialProperties({{QStringLiteral("avatar"), QVariant::fromValue(this)}},
                                                             qmlContext(this));
    auto *item = qobject_cast<QQuickItem *>(object);
    if (!item) {
        // An object that is not an item cannot be placed in the scene, and nothing else owns it
        // yet. If creation failed the pointer is null, which delete accepts.
        delete object;
        return nullptr;
    }
    // Above the initials and under the icon, below anything the application added.
    item->setParent(m_clippedContent);
    // This must come before the stacking calls, which work only between siblings. The setParent()
    // call above handles ownership instead: the part is destroyed with the clipped content.
    item->setParentItem(m_clippedContent);
    // A picture goes directly after an existing icon. If the picture was made first, a later icon
    // goes directly after the initials, so it still ends up beneath the picture.
    if (part == PicturePart && m_icon)
        item->stackAfter(m_icon);
    else if (m_initialsItem)
        item->stackAfter(m_initialsItem);
    return item;
}

void AvatarBase::componentComplete()
{
    QQuickItem::componentComplete();
    // Also covers an item that has no window yet: it takes the ratio of the primary screen.
    updateDevicePixelRatio();
    makeParts();
}

void AvatarBase::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Only the shorter side counts. Growing from 40 by 60 to 40 by 80 leaves the diameter at 40
    // and sends nothing.
    if (qMin(newGeometry.width(), newGeometry.height()) == qMin(oldGeometry.width(), oldGeometry.height()))
        return;
    Q_EMIT __diameterChanged();
    if (!m_sourceSizeSet)
        Q_EMIT sourceSizeChanged();
}

void AvatarBase::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    if (change != ItemSceneChange)
        return;
    // Drops the link to the previous window, whose screen changes no longer concern this item. On
    // the first scene change there is no link and this does nothing.
    QObject::disconnect(m_screenConnection);
    if (value.window)
        m_screenConnection = connect(value.window, &QWindow::screenChanged, this, &AvatarBase::updateDevicePixelRatio);
    // The new window may be on a screen with another ratio, and no screenChanged signal announces
    // that.
    updateDevicePixelRatio();
}

void AvatarBase::updateDevicePixelRatio()
{
    // As the Screen attached type: the window's screen, else the primary one.
    QScreen *screen = window() ? window()->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    if (qFuzzyCompare(ratio, m_devicePixelRatio))
        return;
    m_devicePixelRatio = ratio;
    // Only the computed size depends on the ratio; one set explicitly stays as it is.
    if (!m_sourceSizeSet)
        Q_EMIT sourceSizeChanged();
}
