/*
 * Gives QML items, popups and windows their colours and fonts. Colours live in one shared scheme,
 * a table of colour sets by roles; a theme looks a role up in its own overrides, then through its
 * parent theme, and at last in the scheme. The parent is found by walking up the item tree,
 * stepping from a popup to its parent item, and is searched for again when a watched item or popup
 * is reparented. Changes run the other way: the registry tells the themes that read the scheme
 * directly, and these pass the signal down to their inheriting followers.
 */
#include "theme.h"

#include "fontwatcher.h"
#include "tavinorologging.h"

#include <QGuiApplication>
#include <QHash>
#include <QJSEngine>
#include <QPointer>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QtQuick/private/qquickitem_p.h>
#include <QtQuick/private/qquickitemchangelistener_p.h>
#include <QtQuickTemplates2/private/qquickpopup_p.h>
#include <QtQuickTemplates2/private/qquickpopupitem_p_p.h>

#include <algorithm>
#include <array>
#include <optional>

namespace {
using Palette = std::array<QColor, ColorScheme::RoleCount>;

// Entries stand in the order of ColorScheme::Role, because roleForName() returns the index as the
// role. The assertion below checks the count alone: two swapped names would compile and give each
// other's colours.
const char *const kRoleNames[] = {
    "textColor",
    "disabledTextColor",
    "highlightedTextColor",
    "activeTextColor",
    "linkColor",
    "visitedLinkColor",
    "negativeTextColor",
    "neutralTextColor",
    "positiveTextColor",
    "backgroundColor",
    "alternateBackgroundColor",
    "activeBackgroundColor",
    "linkBackgroundColor",
    "visitedLinkBackgroundColor",
    "negativeBackgroundColor",
    "neutralBackgroundColor",
    "positiveBackgroundColor",
    "highlightColor",
    "focusColor",
    "hoverColor",
};
static_assert(std::size(kRoleNames) == ColorScheme::RoleCount);

// Filled by position from the braces in makeScheme(), so reordering the members would swap colours
// without a compile error.
struct SetColors
{
    const char *background;
    const char *alternate;
    const char *text;
};

// Everything but the three per-set colours is shared by all sets of one palette.
Palette makePalette(const SetColors &set, bool dark)
{
    // A QColor starts out invalid, so a role without a put() line would stay invalid. The three
    // colours of the set and the seventeen of either branch make up all twenty roles.
    Palette p;
    auto put = [&p](ColorScheme::Role role, const char *name) { p[role] = QColor(QLatin1String(name)); };
    put(ColorScheme::BackgroundColor, set.background);
    put(ColorScheme::AlternateBackgroundColor, set.alternate);
    put(ColorScheme::TextColor, set.text);
    if (dark) {
        put(ColorScheme::DisabledTextColor, "#7d848c");
        put(ColorScheme::HighlightedTextColor, "#fbfcfd");
        put(ColorScheme::ActiveTextColor, "#5aa2ef");
        put(ColorScheme::LinkColor, "#6cabf2");
        put(ColorScheme::VisitedLinkColor, "#b08ae6");
        put(ColorScheme::NegativeTextColor, "#ef6a62");
        put(ColorScheme::NeutralTextColor, "#eea23a");
        put(ColorScheme::PositiveTextColor, "#4cc27c");
        put(ColorScheme::ActiveBackgroundColor, "#20476f");
        put(ColorScheme::LinkBackgroundColor, "#1e3d60");
        put(ColorScheme::VisitedLinkBackgroundColor, "#3a2c58");
        put(ColorScheme::NegativeBackgroundColor, "#5a2624");
        put(ColorScheme::NeutralBackgroundColor, "#58401c");
        put(ColorScheme::PositiveBackgroundColor, "#1f4a32");
        put(ColorScheme::HighlightColor, "#3c8ee8");
        put(ColorScheme::FocusColor, "#4d9bf0");
        put(ColorScheme::HoverColor, "#5fa6f2");
    } else {
        put(ColorScheme::DisabledTextColor, "#8b9199");
        put(ColorScheme::HighlightedTextColor, "#fefefe");
        put(ColorScheme::ActiveTextColor, "#1c6fd3");
        put(ColorScheme::LinkColor, "#1767cc");
        put(ColorScheme::VisitedLinkColor, "#7448bd");
        put(ColorScheme::NegativeTextColor, "#c9302a");
        put(ColorScheme::NeutralTextColor, "#c27605");
        put(ColorScheme::PositiveTextColor, "#21864a");
        put(ColorScheme::ActiveBackgroundColor, "#d6e5fa");
        put(ColorScheme::LinkBackgroundColor, "#dae7fb");
        put(ColorScheme::VisitedLinkBackgroundColor, "#e8ddf7");
        put(ColorScheme::NegativeBackgroundColor, "#f6d8d6");
        put(ColorScheme::NeutralBackgroundColor, "#f7e6c6");
        put(ColorScheme::PositiveBackgroundColor, "#d2edda");
        put(ColorScheme::HighlightColor, "#2a7ce0");
        put(ColorScheme::FocusColor, "#3487e6");
        put(ColorScheme::HoverColor, "#5b9bea");
    }
    return p;
}

// Builds the table for one mode, indexed by Theme::ColorSet. A set added to that enum needs a line
// in both branches, or its colours stay invalid.
std::array<Palette, Theme::ColorSetCount> makeScheme(bool dark)
{
    std::array<Palette, Theme::ColorSetCount> s;
    if (dark) {
        s[Theme::View] = makePalette({"#1c1f24", "#23272d", "#e6e8eb"}, true);
        s[Theme::Window] = makePalette({"#262a30", "#2d3238", "#e3e5e8"}, true);
        s[Theme::Button] = makePalette({"#30353c", "#383e46", "#e8eaed"}, true);
        // Background and text repeat the highlight and highlighted text colours of makePalette()'s
        // dark branch, and the light scheme does likewise. They are separate literals, so changing
        // one place leaves the other behind.
        s[Theme::Selection] = makePalette({"#3c8ee8", "#357fd0", "#fbfcfd"}, true);
        s[Theme::Tooltip] = makePalette({"#2b2f35", "#32373e", "#e6e8eb"}, true);
        s[Theme::Complementary] = makePalette({"#15171a", "#1c1f23", "#eceef0"}, true);
        s[Theme::Header] = makePalette({"#2a2e34", "#31363c", "#e3e5e8"}, true);
    } else {
        s[Theme::View] = makePalette({"#fcfcfd", "#eef1f4", "#1e2227"}, false);
        s[Theme::Window] = makePalette({"#eceef1", "#e1e4e8", "#21252a"}, false);
        s[Theme::Button] = makePalette({"#f5f6f8", "#e3e6ea", "#1c2025"}, false);
        s[Theme::Selection] = makePalette({"#2a7ce0", "#2470cc", "#fefefe"}, false);
        s[Theme::Tooltip] = makePalette({"#f8f8f9", "#eceef1", "#1e2227"}, false);
        // Dark with light text even in the light scheme, while its other seventeen roles are those
        // of the light branch.
        s[Theme::Complementary] = makePalette({"#272b31", "#30353b", "#eff1f3"}, false);
        s[Theme::Header] = makePalette({"#e3e6ea", "#d9dde2", "#21252a"}, false);
    }
    return s;
}

// Goes from the item that shows a popup to the popup, through the item's private data. Null for
// other items.
QQuickPopup *popupOfItem(QQuickItem *item)
{
    if (auto popupItem = qobject_cast<QQuickPopupItem *>(item))
        return static_cast<QQuickPopupItemPrivate *>(QQuickItemPrivate::get(popupItem))->popup;
    return nullptr;
}

// Passing false looks up without creating; otherwise every step of a parent search would attach a
// theme to the object it passes.
Theme *existingTheme(QObject *object)
{
    return qobject_cast<Theme *>(qmlAttachedPropertiesObject<Theme>(object, false));
}
} // namespace

class ColorSchemePrivate
{
public:
    // The mode that `sets` was built for; setDark() changes both together.
    bool dark = false;
    std::array<Palette, Theme::ColorSetCount> sets = makeScheme(false);
    // Empty means that the contrast follows the mode. A value written here holds even if it equals
    // the mode's own.
    std::optional<qreal> frameContrast;
};

ColorScheme::ColorScheme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ColorSchemePrivate>())
{
}

ColorScheme::~ColorScheme() = default;

ColorScheme *ColorScheme::instance()
{
    // A child of the application, so gone once the application deletes its children; items
    // destroyed after that still reparent, and must find no scheme rather than a dangling one.
    static QPointer<ColorScheme> scheme = new ColorScheme(QCoreApplication::instance());
    // Null after that deletion, since the static initialiser runs once and builds no second
    // scheme.
    return scheme;
}

ColorScheme *ColorScheme::create(QQmlEngine *, QJSEngine *)
{
    ColorScheme *scheme = instance();
    // Without this an engine could take the singleton as its own and delete it while other engines
    // and the themes still use it.
    QJSEngine::setObjectOwnership(scheme, QJSEngine::CppOwnership);
    return scheme;
}

// The comparison is case-sensitive. A name that isn't in the table gives -1, which must be tested
// before the result is used as an index.
int ColorScheme::roleForName(const QString &name)
{
    for (int role = 0; role < RoleCount; ++role) {
        if (name == QLatin1String(kRoleNames[role]))
            return role;
    }
    return -1;
}

QColor ColorScheme::color(int colorSet, Role role) const
{
    // A set out of range, such as -1, reads as Window instead of reaching past the array. The role
    // isn't checked and must be below RoleCount.
    if (colorSet < 0 || colorSet >= Theme::ColorSetCount)
        colorSet = Theme::Window;
    return d->sets[colorSet][role];
}

QColor ColorScheme::color(int colorSet, const QString &role) const
{
    const int r = roleForName(role);
    if (r < 0) {
        qCWarning(lcTavinoro) << "Unknown colour role" << role;
        return {};
    }
    return color(colorSet, Role(r));
}

void ColorScheme::setColor(int colorSet, const QString &role, const QColor &color)
{
    const int r = roleForName(role);
    // Stricter than reading: falling back to Window here would recolour a set the caller didn't
    // name.
    if (r < 0 || colorSet < 0 || colorSet >= Theme::ColorSetCount) {
        qCWarning(lcTavinoro) << "Cannot set colour" << role << "of colour set" << colorSet;
        return;
    }
    if (d->sets[colorSet][r] == color)
        return;
    d->sets[colorSet][r] = color;
    Q_EMIT changed();
}

// The set number is ignored, as one contrast serves all sets: 0.25 in dark mode and 0.2 in light
// mode unless one was written.
qreal ColorScheme::frameContrast(int) const
{
    return d->frameContrast.value_or(d->dark ? 0.25 : 0.2);
}

void ColorScheme::setFrameContrast(qreal contrast)
{
    // Clamped before the comparison, so 1.7 is stored as 1 and a following 1.5 counts as no
    // change.
    contrast = std::clamp(contrast, 0.0, 1.0);
    if (d->frameContrast == contrast)
        return;
    d->frameContrast = contrast;
    Q_EMIT changed();
}

// Rebuilds everything even when the mode stays the same, which is what lets reset() drop changes
// by calling this. The signal comes last, so that listeners don't read a new palette with an old
// contrast.
void ColorScheme::setDark(bool dark)
{
    d->dark = dark;
    d->sets = makeScheme(dark);
    d->frameContrast.reset();
    Q_EMIT changed();
}

void ColorScheme::reset()
{
    setDark(false);
}

// Themes do without connections of their own, of which a list row would otherwise make four: the
// registry passes font and colour scheme changes to every theme, a theme passes its colour
// changes to the themes that follow it, and item change listeners report reparenting.
class ThemeRegistry : public QObject
{
public:
    static ThemeRegistry *instance()
    {
        // Lives as long as the process: themes may go after the application object.
        static ThemeRegistry *registry = new ThemeRegistry;
        return registry;
    }

    void add(ThemePrivate *theme);
    void remove(ThemePrivate *theme);
    void watchScheme();

private:
    void fontChanged();
    void schemeChanged();

    // Every theme, and the ones that take their colours from the scheme rather than a parent.
    QSet<ThemePrivate *> m_themes;
    // Membership is kept by updateSource(). Themes that follow a parent are left out, because they
    // hear of scheme changes through it and would otherwise be signalled twice.
    QSet<ThemePrivate *> m_schemeThemes;
    // The scheme already connected, so that repeated watchScheme() calls add no second connection.
    QPointer<ColorScheme> m_scheme;
    bool m_watchingFonts = false;

    friend class ThemePrivate;
};

// State and tree logic of one Theme, which owns it. Items hold it as a plain listener pointer, so
// each registration has to be taken back before it is deleted.
class ThemePrivate : public QQuickItemChangeListener
{
public:
    explicit ThemePrivate(Theme *q) : q(q) { }

    Theme *q;
    // Mirrors the parent's `followers`: this theme is in that list while the pointer is set. It is
    // kept even when `inherit` is false, so switching that on needs no new search.
    Theme *parentTheme = nullptr;
    // The themes whose parent this one is; those that inherit follow its colours.
    QList<ThemePrivate *> followers;
    // The owner, when it is an item, and the topmost item the parent search went through: their
    // reparenting can change which theme is the parent.
    QQuickItem *ownerItem = nullptr;
    // Null when the search found nothing above the owner, and also when it ended at a popup, which
    // watchedPopup then holds.
    QQuickItem *watchedRoot = nullptr;
    QMetaObject::Connection popupConnection;
    QMetaObject::Connection rootPopupConnection;
    // Clears itself when the popup is destroyed; itemDestroyed() does the same for the item
    // pointers.
    QPointer<QQuickPopup> watchedPopup;
    // The set written on this theme, kept but not shown while followsParent() is true.
    Theme::ColorSet colorSet = Theme::Window;
    bool inherit = true;
    // An invalid colour means that the role has no override.
    std::array<QColor, ColorScheme::RoleCount> overrides;

    // False without a parent even when `inherit` is true, so a topmost theme reads the scheme with
    // its own set.
    bool followsParent() const { return inherit && parentTheme; }
    // `pending` is a theme under construction, not yet findable as an attached object.
    void resolveParent(Theme *pending = nullptr);
    void follow(Theme *parent);
    void updateSource();
    void notifyDescendants(QQuickItem *item, Theme *pending);
    void emitColorsChanged();
    void emitColorSetChanged();
    void setWatchedRoot(QObject *root);

    void itemParentChanged(QQuickItem *, QQuickItem *) override { resolveParent(); }
    // A theme is a child of its owner, so it is still there when the owner's item destructor runs.
    // Clearing the pointers keeps ~Theme() and setWatchedRoot() from removing a listener from a
    // destroyed item.
    void itemDestroyed(QQuickItem *item) override
    {
        if (item == ownerItem)
            ownerItem = nullptr;
        if (item == watchedRoot)
            watchedRoot = nullptr;
    }
};

void ThemeRegistry::add(ThemePrivate *theme)
{
    if (!m_watchingFonts) {
        m_watchingFonts = true;
        connect(FontWatcher::instance(), &FontWatcher::fontChanged, this, &ThemeRegistry::fontChanged);
    }
    m_themes.insert(theme);
}

void ThemeRegistry::remove(ThemePrivate *theme)
{
    m_themes.remove(theme);
    m_schemeThemes.remove(theme);
}

void ThemeRegistry::watchScheme()
{
    ColorScheme *scheme = ColorScheme::instance();
    // Nothing to do when the scheme is gone at shutdown or is the one already connected.
    if (scheme && scheme != m_scheme) {
        m_scheme = scheme;
        connect(scheme, &ColorScheme::changed, this, &ThemeRegistry::schemeChanged);
    }
}

void ThemeRegistry::fontChanged()
{
    // Signal handlers may create or delete themes, so the loop runs over a copy and asks the live
    // set before it touches a pointer.
    const QSet<ThemePrivate *> themes = m_themes;
    for (ThemePrivate *theme : themes) {
        if (m_themes.contains(theme))
            Q_EMIT theme->q->fontsChanged();
    }
}

void ThemeRegistry::schemeChanged()
{
    // Copied for the same reason as in fontChanged(). Here a handler may also take a theme out of
    // the set by reparenting its item or changing `inherit`.
    const QSet<ThemePrivate *> themes = m_schemeThemes;
    for (ThemePrivate *theme : themes) {
        if (m_schemeThemes.contains(theme))
            theme->emitColorsChanged();
    }
}

// Signals this theme first, then each inheriting branch below it in depth. A follower with
// `inherit` off is passed over together with the themes below it, since nothing they show comes
// from here. One that overrides the changed colour is still signalled, as the signal doesn't name
// a role.
void ThemePrivate::emitColorsChanged()
{
    Q_EMIT q->colorsChanged();
    const QList<ThemePrivate *> list = followers;
    for (ThemePrivate *follower : list) {
        if (followers.contains(follower) && follower->inherit)
            follower->emitColorsChanged();
    }
}

// An inheriting follower shows this theme's effective set, so the change holds for it too, however
// many levels down.
void ThemePrivate::emitColorSetChanged()
{
    Q_EMIT q->colorSetChanged();
    const QList<ThemePrivate *> list = followers;
    for (ThemePrivate *follower : list) {
        if (followers.contains(follower) && follower->inherit)
            follower->emitColorSetChanged();
    }
}

// Moves the watch to the place where the last search ended. An item is watched through a listener
// and a popup through a connection, so at most one of the two is set; null ends both.
void ThemePrivate::setWatchedRoot(QObject *root)
{
    auto rootItem = qobject_cast<QQuickItem *>(root);
    auto rootPopup = qobject_cast<QQuickPopup *>(root);
    if (rootItem == watchedRoot && rootPopup == watchedPopup)
        return;
    if (watchedRoot && watchedRoot != ownerItem)
        QQuickItemPrivate::get(watchedRoot)->removeItemChangeListener(this, QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed);
    QObject::disconnect(rootPopupConnection);
    watchedRoot = rootItem;
    watchedPopup = rootPopup;
    if (rootItem)
        QQuickItemPrivate::get(rootItem)->addItemChangeListener(this, QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed);
    else if (rootPopup)
        rootPopupConnection = QObject::connect(rootPopup, &QQuickPopup::parentChanged, q, [this] { resolveParent(); });
}

// Finds the nearest theme above the owner and follows it. For a label in a plain row on a themed
// page, the walk goes to the row, then the page, takes the page's theme and watches the page. With
// no theme on the way it ends at the window, and the window's top item is watched.
void ThemePrivate::resolveParent(Theme *pending)
{
    QObject *owner = q->parent();
    QQuickItem *item = nullptr;
    QObject *root = owner;
    // An owner that is neither popup nor item, such as a window, leaves `item` null: the loop is
    // skipped and no parent is found.
    if (auto popup = qobject_cast<QQuickPopup *>(owner))
        item = popup->parentItem();
    else if (ownerItem)
        item = ownerItem->parentItem();

    auto themeOf = [pending](QObject *object) {
        // The attached object can't be looked up until its constructor has returned, so the themes
        // below it would miss it without this.
        if (pending && object == pending->parent())
            return pending;
        return existingTheme(object);
    };
    Theme *found = nullptr;
    while (item && !found) {
        root = item;
        if ((found = themeOf(item)))
            break;
        // A popup's item is usually shown in the window's overlay, so its visual parent wouldn't
        // lead to where the popup belongs. The search goes on from the popup's own parent item; if
        // that is null, it ends with the popup as root.
        if (QQuickPopup *popup = popupOfItem(item)) {
            root = popup;
            if ((found = themeOf(popup)))
                break;
            item = popup->parentItem();
            continue;
        }
        // The top item has no parent item, but its window may carry a theme. An item outside a
        // window ends the loop with a null parent instead.
        if (!item->parentItem() && item->window()) {
            found = themeOf(item->window());
            break;
        }
        item = item->parentItem();
    }
    // A theme that followed itself would make color() and effectiveColorSet() recurse without end.
    if (found == q)
        found = nullptr;

    // The owner's own reparenting is watched from the constructor.
    setWatchedRoot(root == owner ? nullptr : root);

    if (found == parentTheme)
        return;
    // Both values are read before follow() replaces the parent, as they can't be worked out
    // afterwards.
    const Theme::ColorSet before = q->effectiveColorSet();
    const bool followedBefore = followsParent();
    follow(found);
    if (before != q->effectiveColorSet())
        emitColorSetChanged();
    // A theme with a set of its own takes nothing from its parent: its colours stay.
    if (followedBefore || followsParent())
        emitColorsChanged();
}

void ThemePrivate::follow(Theme *parent)
{
    // The old parent is reached through the pointer, so its list is updated before the pointer
    // changes.
    if (parentTheme)
        parentTheme->d->followers.removeOne(this);
    parentTheme = parent;
    if (parentTheme)
        parentTheme->d->followers.append(this);
    updateSource();
}

// Where the colours come from: the parent theme, which passes its changes on, or the scheme.
void ThemePrivate::updateSource()
{
    ThemeRegistry *registry = ThemeRegistry::instance();
    if (followsParent()) {
        registry->m_schemeThemes.remove(this);
    } else {
        registry->watchScheme();
        registry->m_schemeThemes.insert(this);
    }
}

// Lets the first theme on each branch below `item` search again and goes no deeper there, because
// that theme is the nearest one for those beneath it.
void ThemePrivate::notifyDescendants(QQuickItem *item, Theme *pending)
{
    const auto children = item->childItems();
    for (QQuickItem *child : children) {
        if (Theme *theme = existingTheme(child)) {
            theme->d->resolveParent(pending);
            continue;
        }
        // A popup's theme is attached to the popup, not to the item that shows it, so a check of
        // the item alone would miss it.
        if (QQuickPopup *popup = popupOfItem(child)) {
            if (Theme *theme = existingTheme(popup)) {
                theme->d->resolveParent(pending);
                continue;
            }
        }
        notifyDescendants(child, pending);
    }
}

Theme::Theme(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<ThemePrivate>(this))
{
    ThemeRegistry::instance()->add(d.get());
    if (auto item = qobject_cast<QQuickItem *>(parent)) {
        d->ownerItem = item;
        QQuickItemPrivate::get(item)->addItemChangeListener(d.get(), QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed);
    } else if (auto popup = qobject_cast<QQuickPopup *>(parent)) {
        // This connection ends with the theme, its context object, whereas the item listener above
        // has to be removed by hand.
        d->popupConnection = connect(popup, &QQuickPopup::parentChanged, this, [this] { d->resolveParent(); });
    }
    d->resolveParent();
    // With no parent found, resolveParent() returns before follow(), and the theme would never be
    // entered among those that read the scheme.
    if (!d->parentTheme)
        d->updateSource();
    // A theme attached to an item that already has children becomes their parent theme.
    QQuickItem *subtree = qobject_cast<QQuickItem *>(parent);
    // Popups and windows aren't items; their visual children hang below the popup item or the
    // content item.
    if (auto popup = qobject_cast<QQuickPopup *>(parent))
        subtree = popup->popupItem();
    else if (auto window = qobject_cast<QQuickWindow *>(parent))
        subtree = window->contentItem();
    if (subtree && !subtree->childItems().isEmpty())
        d->notifyDescendants(subtree, this);
}

Theme::~Theme()
{
    ThemeRegistry::instance()->remove(d.get());
    if (d->parentTheme)
        d->parentTheme->d->followers.removeOne(d.get());
    // Themes that followed this one take the scheme's colours from now on.
    const QList<ThemePrivate *> followers = d->followers;
    // The pointer is cleared first, because updateSource() reads it to decide that the follower
    // now belongs to the scheme.
    for (ThemePrivate *follower : followers) {
        follower->parentTheme = nullptr;
        follower->updateSource();
    }
    // Items destroyed earlier are skipped here and below, since itemDestroyed() has cleared their
    // pointers.
    d->setWatchedRoot(nullptr);
    if (d->ownerItem)
        QQuickItemPrivate::get(d->ownerItem)->removeItemChangeListener(d.get(), QQuickItemPrivate::Parent | QQuickItemPrivate::Destroyed);
}

Theme *Theme::qmlAttachedProperties(QObject *object)
{
    return new Theme(object);
}

Theme::ColorSet Theme::colorSet() const
{
    return effectiveColorSet();
}

// Climbs until a theme doesn't follow a parent and takes the set written there.
Theme::ColorSet Theme::effectiveColorSet() const
{
    return d->followsParent() ? d->parentTheme->effectiveColorSet() : d->colorSet;
}

void Theme::setColorSet(ColorSet colorSet)
{
    if (d->colorSet == colorSet)
        return;
    // The effective set is compared rather than the written one, so a value hidden by inheritance
    // is stored without a signal.
    const ColorSet before = effectiveColorSet();
    d->colorSet = colorSet;
    if (before != effectiveColorSet()) {
        d->emitColorSetChanged();
        d->emitColorsChanged();
    }
}

bool Theme::inherit() const
{
    return d->inherit;
}

void Theme::setInherit(bool inherit)
{
    if (d->inherit == inherit)
        return;
    const ColorSet before = effectiveColorSet();
    d->inherit = inherit;
    // Done before the signals, so that a scheme change made by a handler already reaches this
    // theme by its new path.
    d->updateSource();
    Q_EMIT inheritChanged();
    if (before != effectiveColorSet())
        d->emitColorSetChanged();
    // Sent even when the set is the same, because the parent's overrides start or stop applying.
    d->emitColorsChanged();
}

// The parent checks its own overrides first, so the nearest one wins: with textColor written on a
// page and on a toolbar inside it, a label in the toolbar gets the toolbar's.
QColor Theme::color(ColorScheme::Role role) const
{
    if (d->overrides[role].isValid())
        return d->overrides[role];
    if (d->followsParent())
        return d->parentTheme->color(role);
    const ColorScheme *scheme = ColorScheme::instance();
    return scheme ? scheme->color(d->colorSet, role) : QColor();
}

void Theme::setColor(ColorScheme::Role role, const QColor &color)
{
    if (d->overrides[role] == color)
        return;
    d->overrides[role] = color;
    d->emitColorsChanged();
}

// An invalid colour clears the override; if there was none, setColor() sees no change and sends
// nothing.
void Theme::resetColor(ColorScheme::Role role)
{
    setColor(role, QColor());
}

qreal Theme::frameContrast() const
{
    const ColorScheme *scheme = ColorScheme::instance();
    return scheme ? scheme->frameContrast(effectiveColorSet()) : 0;
}

QFont Theme::defaultFont() const
{
    return QGuiApplication::font();
}

QFont Theme::smallFont() const
{
    QFont font = QGuiApplication::font();
    // A font sized in pixels reports a point size of -1. 10 pt becomes 8 pt; 13 px gives 10.4,
    // rounded to 10 because pixel sizes are whole numbers.
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * 0.8);
    else
        font.setPixelSize(qRound(font.pixelSize() * 0.8));
    return font;
}
