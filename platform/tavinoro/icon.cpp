/*
 * Shows an icon given as a name, an icon object, an image or a local file, tinted on request.
 * Setting the source resolves it at once to a kind and a cache key. The pixels come later:
 * updatePolish() finds or renders an image for the current size and tint, and updatePaintNode()
 * uploads it as a texture. Changes mark the item dirty, so several of them before a frame cost one
 * rendering. Names go through the current icon theme, helped by a spelling table and the
 * framework's drawn icons; lookup results are kept in statics that start afresh when the theme
 * name changes.
 */
#include "icon.h"

#include "gfxbox.h"
#include "tavinorologging.h"
#include "theme.h"
#include "units.h"

#include <QCache>
#include <QHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QIcon>
#include <QImageReader>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlProperty>
#include <QQuickWindow>
#include <QSet>
#include <QStandardPaths>
#include <QSvgRenderer>
#include <QUrl>
#include <QXmlStreamReader>

namespace {
// Tells load() where the pixels come from: Themed and IconObject use QIcon, Image is in memory,
// File goes through QImageReader and Drawn through the SVG renderer. None means there is nothing
// to show.
enum class Kind { None, Themed, IconObject, Image, File, Drawn };

// Platforms without a desktop (offscreen, minimal) name no icon theme and search only the
// resources, so theme names would find nothing. Fill in the system's themes once; a theme the
// platform or the application names is left alone.
void ensureIconTheme()
{
    // One attempt per process, even if it finds no theme.
    static bool done = false;
    if (done)
        return;
    done = true;
    if (!QIcon::themeName().isEmpty())
        return;

    // The paths already set stay in front, and only folders that exist and are not listed yet are
    // added behind them.
    QStringList paths = QIcon::themeSearchPaths();
    QStringList system = {QDir::homePath() + QStringLiteral("/.icons")};
    system += QStandardPaths::locateAll(QStandardPaths::GenericDataLocation, QStringLiteral("icons"),
                                        QStandardPaths::LocateDirectory);
    for (const QString &path : std::as_const(system)) {
        if (!paths.contains(path) && QFileInfo(path).isDir())
            paths.append(path);
    }
    QIcon::setThemeSearchPaths(paths);

    // The order of the themes outweighs the order of the paths: Adwaita in the last path is taken
    // before hicolor in the first.
    for (const QString &theme : {QStringLiteral("Adwaita"), QStringLiteral("hicolor")}) {
        for (const QString &path : std::as_const(paths)) {
            if (QFileInfo::exists(path + QLatin1Char('/') + theme + QStringLiteral("/index.theme"))) {
                QIcon::setThemeName(theme);
                return;
            }
        }
    }
}

// Names the library uses that freedesktop icon themes spell differently. One line per name;
// an icon no theme has at all is drawn instead, as icons/<name>.svg.
const QHash<QString, QString> &freedesktopNames()
{
    // No value is itself a key here, so a single lookup settles a name.
    static const QHash<QString, QString> names = {
        {QStringLiteral("arrow-up-symbolic"), QStringLiteral("go-up-symbolic")},
        {QStringLiteral("arrow-down-symbolic"), QStringLiteral("go-down-symbolic")},
        {QStringLiteral("arrow-left-symbolic"), QStringLiteral("go-previous-symbolic")},
        {QStringLiteral("arrow-right-symbolic"), QStringLiteral("go-next-symbolic")},
        {QStringLiteral("applications-development-symbolic"), QStringLiteral("applications-engineering-symbolic")},
        {QStringLiteral("document-open-folder-symbolic"), QStringLiteral("folder-open-symbolic")},
        {QStringLiteral("preferences-desktop-emoticons-symbolic"), QStringLiteral("emoji-people-symbolic")},
        {QStringLiteral("go-previous-view-symbolic"), QStringLiteral("go-previous-symbolic")},
        {QStringLiteral("go-next-view-symbolic"), QStringLiteral("go-next-symbolic")},
        {QStringLiteral("go-jump-today-symbolic"), QStringLiteral("go-jump-symbolic")},
        {QStringLiteral("view-calendar-symbolic"), QStringLiteral("x-office-calendar-symbolic")},
        {QStringLiteral("clock-symbolic"), QStringLiteral("preferences-system-time-symbolic")},
        {QStringLiteral("dialog-cancel-symbolic"), QStringLiteral("window-close-symbolic")},
        {QStringLiteral("dialog-ok-apply-symbolic"), QStringLiteral("object-select-symbolic")},
        {QStringLiteral("arrow-right"), QStringLiteral("go-next")},
    };
    return names;
}

const QString &drawnIconFolder()
{
    static const QString folder = QStringLiteral(":/qt/qml/org/ovo/tavinoro/icons");
    return folder;
}

QString drawnIconPath(const QString &name)
{
    return drawnIconFolder() + QLatin1Char('/') + name + QStringLiteral(".svg");
}

// The icons the framework draws that the current icon theme has no icon of the same name for:
// those are shown. Found once per theme, with the drawn icons out of QIcon's fallback paths
// for the while.
const QSet<QString> &drawnIconsShown()
{
    static bool known = false;
    static QString theme;
    static QSet<QString> names;
    // The flag is needed besides the name: an empty theme name equals the initial value of `theme`
    // and would pass for a finished search.
    if (known && theme == QIcon::themeName())
        return names;
    known = true;
    theme = QIcon::themeName();
    names.clear();
    QStringList fallbacks = QIcon::fallbackSearchPaths();
    // Left in, the folder would answer for its own names, and each drawn icon would look as if the
    // theme had it.
    const bool installed = fallbacks.removeAll(drawnIconFolder()) > 0;
    if (installed)
        QIcon::setFallbackSearchPaths(fallbacks);
    const QStringList files = QDir(drawnIconFolder()).entryList({QStringLiteral("*.svg")}, QDir::Files);
    for (const QString &file : files) {
        const QString name = file.chopped(4);
        // fromTheme() may answer with a more generic icon, so the name of the result is compared;
        // a check for null would not tell.
        if (QIcon::fromTheme(name).name() != name)
            names.insert(name);
    }
    if (installed)
        QIcon::setFallbackSearchPaths(fallbacks << drawnIconFolder());
    return names;
}

// A drawn icon shows in the colour its root element gives currentColor, or else, like a
// symbolic icon, in the theme's text colour.
bool hasOwnColour(const QString &path)
{
    static QHash<QString, bool> known;
    const auto found = known.constFind(path);
    if (found != known.cend())
        return *found;
    // Only the start tag of the root element is read. A file that cannot be opened counts as
    // having no colour, and the answer is kept for the rest of the process.
    QFile file(path);
    bool own = false;
    if (file.open(QIODevice::ReadOnly)) {
        QXmlStreamReader reader(&file);
        if (reader.readNextStartElement())
            own = reader.attributes().hasAttribute(QStringLiteral("color"));
    }
    known.insert(path, own);
    return own;
}

// Rendered icons by source, pixel size and colour; costs in KiB.
QCache<QString, QImage> &imageCache()
{
    // The limit of 8 * 1024 KiB is 8 MiB. The cache owns its images and drops the least recently
    // used ones when full.
    static QCache<QString, QImage> cache(8 * 1024);
    return cache;
}

// Turns qrc:/a/b.svg into :/a/b.svg. Schemes other than file and qrc give an empty string, which
// resolve() takes to mean that the source is not local.
QString pathOfUrl(const QUrl &url)
{
    if (url.isLocalFile())
        return url.toLocalFile();
    if (url.scheme() == QLatin1String("qrc"))
        return QLatin1Char(':') + url.path();
    return {};
}

// Scales to the largest size in the box that keeps the proportions, upwards too: 64x32 in a 24x24
// box gives 24x12. A null image, or a side that comes out as 0, gives a null image.
QImage fitted(QImage image, const QSize &box)
{
    if (image.isNull())
        return {};
    const QSize size = image.size().scaled(box, Qt::KeepAspectRatio);
    if (size.isEmpty())
        return {};
    if (size != image.size())
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}
} // namespace

void Icon::installThemeFallbacks()
{
    ensureIconTheme();
    // Qt Quick Controls look their icons up through QIcon alone.
    const QStringList fallbacks = QIcon::fallbackSearchPaths();
    // Added once, however often this is called, and behind the other fallback paths.
    if (!fallbacks.contains(drawnIconFolder()))
        QIcon::setFallbackSearchPaths(fallbacks + QStringList{drawnIconFolder()});
}

// Finds the name to look up for an icon that is to be painted in one colour: a symbolic variant if
// there is one, else the name itself. Paths and URLs come back unchanged.
QString Icon::tintedName(const QString &name)
{
    static const QString suffix = QStringLiteral("-symbolic");
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char(':')))
        return name;
    ensureIconTheme();
    static QString theme;
    static QHash<QString, QString> known;
    if (theme != QIcon::themeName()) {
        theme = QIcon::themeName();
        known.clear();
    }
    const auto found = known.constFind(name);
    if (found != known.cend())
        return *found;

    const auto exists = [](const QString &candidate) { return QIcon::fromTheme(candidate).name() == candidate; };
    QString tinted = name;
    // QIcon tries the theme's more generic names ("document-open" for "document-open-folder")
    // before the drawn icons, so a name with a symbolic freedesktop spelling takes that.
    const QString spelled = freedesktopNames().value(name);
    if (spelled.endsWith(suffix) && exists(spelled))
        tinted = spelled;
    // A drawn icon shown for the name is drawn in one colour already.
    else if (!drawnIconsShown().contains(name)) {
        // The symbolic variant of the name, else of the more generic names its dashes give
        // ("edit-clear-symbolic" for "edit-clear-locationbar-ltr"), each also under its
        // freedesktop spelling.
        QString base = name.endsWith(suffix) ? name.chopped(suffix.size()) : name;
        // For "edit-clear-all" this tries edit-clear-all-symbolic, edit-clear-symbolic and
        // edit-symbolic in turn; if none exists, the name stays as it was.
        for (;;) {
            const QString symbolic = base + suffix;
            const QString freedesktop = freedesktopNames().value(symbolic);
            if (exists(symbolic)) {
                tinted = symbolic;
                break;
            }
            if (!freedesktop.isEmpty() && exists(freedesktop)) {
                tinted = freedesktop;
                break;
            }
            const qsizetype dash = base.lastIndexOf(QLatin1Char('-'));
            // A dash at position 0 ends the search as well, since cutting there would leave an
            // empty name.
            if (dash <= 0)
                break;
            base.truncate(dash);
        }
    }
    known.insert(name, tinted);
    return tinted;
}

QString IconNames::forControls(const QString &name) const
{
    // The style is asked once, by creating a button and reading its icon colour; the answer then
    // holds for the life of this object. Only a style that tints its icons gets the symbolic
    // names.
    if (!m_styleTints) {
        // Set before the button is created, so a call made during its creation finds an answer
        // instead of starting another probe. It also stands when there is no engine.
        m_styleTints = false;
        if (QQmlEngine *engine = qmlEngine(this)) {
            QQmlComponent component(engine);
            component.setData("import QtQuick.Controls\nToolButton {}", QUrl(QStringLiteral("qrc:/org/ovo/tavinoro/styleprobe.qml")));
            const std::unique_ptr<QObject> button(component.create());
            const QQmlProperty color(button.get(), QStringLiteral("icon.color"));
            m_styleTints = button && color.read().value<QColor>().alpha() > 0;
        }
    }
    return *m_styleTints ? Icon::tintedName(name) : name;
}

// The state of an icon in two stages: what the source resolved to, replaced by resolve(), and what
// was last rendered from it, replaced by updatePolish().
class IconPrivate
{
public:
    QVariant source;
    QColor color = Qt::transparent;
    bool isMask = false;

    // What `source` resolved to; whether it is a name, which resolves by tint.
    Kind kind = Kind::None;
    bool byName = false;
    QIcon icon;
    QImage image;
    QString path;
    // Names the resolved picture in the image cache all icons share; size and tint are appended
    // for rendering.
    QString key;

    bool dirty = true;
    // The full key `rendered` was made for; while it stays the same, the pixels are kept.
    QString renderedKey;
    QImage rendered;
    QRectF target;
    // Set when `rendered` has still to be uploaded; updatePaintNode() clears it.
    bool textureDirty = false;
    int defaultSize = 0;
    QPointer<Theme> theme;

    bool valid() const { return kind != Kind::None; }
    // Usable before the source is resolved, because it picks the name to look up. paintsAsMask()
    // also depends on the resolved kind and so is right only afterwards.
    bool tinted() const { return isMask || color.alpha() > 0; }
    bool paintsAsMask() const { return isMask || (kind == Kind::Drawn && !hasOwnColour(path)); }
    void resolve(const QVariant &value, const QObject *owner);
    void resolveName(const QString &name);
    void setThemed(const QIcon &themed, const QString &name);
    QImage load(const QSize &box) const;
};

void IconPrivate::resolve(const QVariant &value, const QObject *owner)
{
    // Everything is reset first, so an early return below that sets no kind leaves the icon
    // invalid.
    kind = Kind::None;
    byName = false;
    icon = QIcon();
    image = QImage();
    path.clear();
    key.clear();

    QUrl url;
    switch (value.metaType().id()) {
    case QMetaType::QIcon:
        icon = value.value<QIcon>();
        if (!icon.isNull()) {
            kind = Kind::IconObject;
            // The cache key follows the contents, so unmodified copies of one icon share their
            // renderings.
            key = QStringLiteral("icon:%1").arg(icon.cacheKey());
        }
        return;
    case QMetaType::QImage:
    case QMetaType::QPixmap:
        image = value.metaType().id() == QMetaType::QImage ? value.value<QImage>() : value.value<QPixmap>().toImage();
        if (!image.isNull()) {
            kind = Kind::Image;
            key = QStringLiteral("image:%1").arg(image.cacheKey());
        }
        return;
    case QMetaType::QUrl:
        url = value.toUrl();
        break;
    default: {
        const QString text = value.toString();
        if (text.isEmpty())
            return;
        if (QDir::isAbsolutePath(text)) {
            // Resource paths count as absolute too, but they are no local files: ":/a.svg" has to
            // become "qrc:/a.svg".
            url = QUrl::fromLocalFile(text);
            if (text.startsWith(QLatin1Char(':')))
                url = QUrl(QStringLiteral("qrc") + text);
        } else if (text.contains(QLatin1Char('/'))) {
            // A slash makes the text a URL, resolved against the owner's QML context if relative.
            // Without one it is an icon name, so "logo.png" is looked up in the theme.
            url = QUrl(text);
        } else {
            byName = true;
            resolveName(tinted() ? Icon::tintedName(text) : text);
            return;
        }
    }
    }

    if (url.isEmpty())
        return;
    if (url.isRelative()) {
        if (QQmlContext *context = qmlContext(owner))
            url = context->resolvedUrl(url);
    }
    const QString file = pathOfUrl(url);
    if (file.isEmpty()) {
        // Remote and provider URLs would need a network or an engine; icons are local.
        qCWarning(lcTavinoro) << "Icon sources must be local files or resources, not" << url;
        return;
    }
    // Probed now, though the pixels are read in load(), so that validity is known as soon as the
    // source is set.
    if (!QImageReader(file).canRead()) {
        qCWarning(lcTavinoro) << "Cannot read the icon" << file;
        return;
    }
    kind = Kind::File;
    path = file;
    key = QStringLiteral("file:") + file;
}

// The theme's own icon of that name first; then one the framework draws; then the theme's icon
// of the freedesktop name; last the more generic icon Qt offers for a longer name
// ("edit-clear" for "edit-clear-locationbar-ltr").
void IconPrivate::resolveName(const QString &name)
{
    ensureIconTheme();
    if (drawnIconsShown().contains(name)) {
        kind = Kind::Drawn;
        path = drawnIconPath(name);
        key = QStringLiteral("drawn:") + name;
        return;
    }
    // Kept for the last step: if this is a more generic icon, the freedesktop spelling gets its
    // chance first.
    const QIcon themed = QIcon::fromTheme(name);
    if (!themed.isNull() && themed.name() == name) {
        setThemed(themed, name);
        return;
    }
    const auto freedesktop = freedesktopNames().constFind(name);
    if (freedesktop != freedesktopNames().cend()) {
        const QIcon mapped = QIcon::fromTheme(*freedesktop);
        // Here, unlike above, a more generic icon for the mapped name is accepted.
        if (!mapped.isNull()) {
            setThemed(mapped, *freedesktop);
            return;
        }
    }
    if (!themed.isNull())
        setThemed(themed, name);
}

void IconPrivate::setThemed(const QIcon &themed, const QString &name)
{
    kind = Kind::Themed;
    icon = themed;
    // The theme is part of the key, so icons of the same name from two themes do not share a
    // rendering.
    key = QStringLiteral("theme:%1:%2").arg(QIcon::themeName(), name);
}

QImage IconPrivate::load(const QSize &box) const
{
    switch (kind) {
    case Kind::None:
        return {};
    case Kind::Themed:
    case Kind::IconObject: {
        // The box is in device pixels already, hence the ratio of 1.
        QPixmap pixmap = icon.pixmap(box, 1.0);
        // The theme's nearest size may be smaller; a larger one scaled down looks better
        // than that one blown up.
        if (pixmap.width() < box.width() && pixmap.height() < box.height()) {
            QSize larger;
            const auto sizes = icon.availableSizes();
            for (const QSize &size : sizes) {
                // Takes the narrowest size that covers the box: for 40x40 with 16, 48 and 256 on
                // offer that is 48, which fitted() then scales down.
                if (size.width() >= box.width() && size.height() >= box.height()
                    && (larger.isEmpty() || size.width() < larger.width()))
                    larger = size;
            }
            if (!larger.isEmpty())
                pixmap = icon.pixmap(larger, 1.0);
        }
        return fitted(pixmap.toImage(), box);
    }
    case Kind::Image:
        return fitted(image, box);
    case Kind::Drawn: {
        QSvgRenderer renderer(path);
        const QSize size = renderer.defaultSize().scaled(box, Qt::KeepAspectRatio);
        // A file that does not parse and a picture without a size both end as a null image, which
        // shows nothing.
        if (!renderer.isValid() || size.isEmpty())
            return {};
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        return image;
    }
    case Kind::File: {
        QImageReader reader(path);
        const QSize natural = reader.size();
        // Vector images are drawn at the size they are shown at, not scaled afterwards.
        if (natural.isValid())
            reader.setScaledSize(natural.scaled(box, Qt::KeepAspectRatio));
        return fitted(reader.read(), box);
    }
    }
    return {};
}

Icon::Icon(QQuickItem *parent)
    : QQuickItem(parent)
    , d(std::make_unique<IconPrivate>())
{
    // Without this flag the scene graph does not call updatePaintNode().
    setFlag(ItemHasContents);
    IconSizes *sizes = Units::instance()->iconSizes();
    d->defaultSize = sizes->medium();
    setImplicitSize(d->defaultSize, d->defaultSize);
    connect(sizes, &IconSizes::changed, this, [this, sizes] {
        // Follows the standard size unless the user gave an implicit size of their own.
        const int next = sizes->medium();
        if (implicitWidth() == d->defaultSize)
            setImplicitWidth(next);
        if (implicitHeight() == d->defaultSize)
            setImplicitHeight(next);
        // Moved last, because both comparisons above need the old value. Width and height are
        // followed independently.
        d->defaultSize = next;
    });
}

Icon::~Icon() = default;

QVariant Icon::source() const { return d->source; }
void Icon::setSource(const QVariant &source)
{
    if (d->source == source)
        return;
    // Compared around resolve(), so that validChanged() is emitted only when the validity really
    // differs.
    const bool wasValid = d->valid();
    d->source = source;
    d->resolve(source, this);
    invalidate();
    Q_EMIT sourceChanged();
    if (wasValid != d->valid())
        Q_EMIT validChanged();
}
QColor Icon::color() const { return d->color; }
void Icon::setColor(const QColor &color)
{
    if (d->color == color)
        return;
    const bool wasTinted = d->tinted();
    d->color = color;
    // Only the switch between tinted and untinted can change the name looked up. Going from red to
    // blue keeps the resolved icon and just renders it again.
    if (wasTinted != d->tinted())
        reresolve();
    invalidate();
    Q_EMIT colorChanged();
}
bool Icon::isMask() const { return d->isMask; }
void Icon::setIsMask(bool isMask)
{
    if (d->isMask == isMask)
        return;
    const bool wasTinted = d->tinted();
    d->isMask = isMask;
    if (wasTinted != d->tinted())
        reresolve();
    invalidate();
    Q_EMIT isMaskChanged();
}

// A name resolves differently once the icon is tinted, or no longer is.
void Icon::reresolve()
{
    // Only names depend on the tint; files, images and icon objects stay as they were resolved.
    if (!d->byName)
        return;
    const bool wasValid = d->valid();
    d->resolve(d->source, this);
    if (wasValid != d->valid())
        Q_EMIT validChanged();
}
bool Icon::isValid() const { return d->valid(); }

void Icon::invalidate()
{
    d->dirty = true;
    // Schedules updatePolish() for before the next frame, so repeated calls add no work.
    polish();
}

// Does the loading, scaling and tinting ahead of the scene graph's turn, so that updatePaintNode()
// has only the upload and the placement left.
void Icon::updatePolish()
{
    if (!d->dirty)
        return;
    d->dirty = false;

    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    // The wanted size in device pixels: 22 logical pixels at ratio 1.5 make 33.
    const QSize box = (size() * dpr).toSize();
    QColor tint = d->color;
    // A mask without a colour of its own follows the theme's text colour. The theme is fetched
    // when first needed and then remembered, so its signal is connected once.
    if (d->paintsAsMask() && tint.alpha() == 0) {
        if (!d->theme) {
            d->theme = qobject_cast<Theme *>(qmlAttachedPropertiesObject<Theme>(this));
            if (d->theme)
                connect(d->theme, &Theme::colorsChanged, this, &Icon::invalidate);
        }
        tint = d->theme ? d->theme->textColor() : QColor(Qt::black);
    }

    QString key;
    if (d->valid() && !box.isEmpty()) {
        // `base` names the untinted pixels and `key` adds the colour, as in
        // "theme:hicolor:go-up@32x32#ffff0000". A second tint of the same size can thus start from
        // the untinted image without loading it again. Without a tint the two are equal.
        const QString base = QStringLiteral("%1@%2x%3").arg(d->key).arg(box.width()).arg(box.height());
        key = tint.alpha() > 0 ? base + QLatin1Char('#') + tint.name(QColor::HexArgb) : base;
        if (key != d->renderedKey) {
            auto &cache = imageCache();
            QImage image;
            if (QImage *hit = cache.object(key)) {
                image = *hit;
            } else {
                if (QImage *plain = cache.object(base)) {
                    image = *plain;
                } else {
                    image = d->load(box);
                    // A failed load is stored too, as a null image, and is not repeated while it
                    // stays in the cache. The + 1 gives even that a cost; a 32x32 image costs 4 +
                    // 1.
                    cache.insert(base, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
                }
                if (tint.alpha() > 0 && !image.isNull()) {
                    QPainter painter(&image);
                    // SourceIn puts the tint in place of every colour and keeps the coverage of
                    // each pixel. Painting detaches this copy, so the cached untinted image stays
                    // as it is.
                    painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
                    painter.fillRect(image.rect(), tint);
                    painter.end();
                    cache.insert(key, new QImage(image), int(image.sizeInBytes() / 1024) + 1);
                }
            }
            d->rendered = image;
            d->textureDirty = true;
        }
    } else {
        // `key` stays empty here, so the next valid source or size differs from it and fills
        // `rendered` again.
        d->rendered = QImage();
    }
    d->renderedKey = key;

    QRectF target;
    if (!d->rendered.isNull()) {
        // Back to logical pixels for centring. At ratio 1 a 24x13 picture in a 24x24 item would
        // start at y 5.5 and is moved to 6.
        const QSizeF shown = QSizeF(d->rendered.size()) / dpr;
        // Whole device pixels keep the icon crisp.
        target = QRectF(QPointF(qRound((width() - shown.width()) / 2 * dpr) / dpr,
                                qRound((height() - shown.height()) / 2 * dpr) / dpr),
                        shown);
    }
    d->target = target;
    // Needed even when the pixels are unchanged, since the target may have moved.
    update();
}

QSGNode *Icon::updatePaintNode(QSGNode *node, UpdatePaintNodeData *)
{
    if (d->rendered.isNull()) {
        // This frees the texture as well; a later image starts with a new node.
        delete node;
        return nullptr;
    }
    auto image = static_cast<GfxImageNode *>(node);
    if (!image) {
        image = new GfxImageNode;
        // A new node has no texture, even if `rendered` was already uploaded to an earlier one.
        d->textureDirty = true;
    }
    if (d->textureDirty) {
        image->setImage(window(), d->rendered);
        d->textureDirty = false;
    }
    // Comes after setImage(), because a newly made slice takes the texture that is current at that
    // moment.
    image->setSlices(window(), {{QRectF(QPointF(), d->rendered.size()), d->target}});
    return image;
}

void Icon::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // A mere move leaves the pixels alone; a new size needs a new rendering.
    if (newGeometry.size() != oldGeometry.size())
        invalidate();
}

void Icon::itemChange(ItemChange change, const ItemChangeData &value)
{
    QQuickItem::itemChange(change, value);
    // Another pixel ratio, or a window that may have one, changes the size in device pixels. On
    // leaving a scene the window is null and there is nothing to render for.
    if (change == ItemDevicePixelRatioHasChanged || (change == ItemSceneChange && value.window))
        invalidate();
}
