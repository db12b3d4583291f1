/*
 * Derives lengths and icon sizes from the line height of the application font and lets each of
 * them be overridden. A font change reaches Units::update(), which passes the height on to
 * IconSizes::update() and then stores a new grid unit; spacings and corner radius are worked out
 * from it when they are read. Overrides are optionals that take precedence over the derived
 * values. Updates and setters signal after storing, and the length setters compare the values in
 * effect before and after; reset() signals without comparing.
 */
#include "units.h"

#include "fontwatcher.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QJSEngine>
#include <QQmlEngine>

#include <array>
#include <cmath>
#include <optional>

namespace {
// ForLabels has to follow the standard sizes directly: its number doubles as their count, in
// kIconDefaults and in the loop of update().
enum IconSlot { Small, SmallMedium, Medium, Large, Huge, Enormous, ForLabels, SlotCount };
// Indexed by IconSlot and in ascending order, which the search for the label size in update()
// relies on.
constexpr std::array<int, ForLabels> kIconDefaults = {16, 22, 32, 48, 64, 128};

int labelHeight()
{
    return qRound(QFontMetricsF(QGuiApplication::font()).height());
}
}

class IconSizesPrivate
{
public:
    // Filled for overridden slots too, so that dropping an override shows the size for the current
    // font.
    std::array<int, SlotCount> computed{};
    std::array<std::optional<int>, SlotCount> overridden;

    int value(int slot) const { return overridden[slot].value_or(computed[slot]); }
};

IconSizes::IconSizes(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<IconSizesPrivate>())
{
    update(labelHeight());
}

IconSizes::~IconSizes() = default;

int IconSizes::small() const { return d->value(Small); }
int IconSizes::smallMedium() const { return d->value(SmallMedium); }
int IconSizes::medium() const { return d->value(Medium); }
int IconSizes::large() const { return d->value(Large); }
int IconSizes::huge() const { return d->value(Huge); }
int IconSizes::enormous() const { return d->value(Enormous); }
int IconSizes::sizeForLabels() const { return d->value(ForLabels); }

// Setting the size already in effect emits nothing but still records the override: with a computed
// Small of 16, setSmall(16) pins it at 16 against later font changes.
#define VELMORA_ICON_SETTER(name, slot)                                                            \
    void IconSizes::name(int value)                                                                \
    {                                                                                              \
        if (d->overridden[slot] == value)                                                          \
            return;                                                                                \
        const int before = d->value(slot);                                                         \
        d->overridden[slot] = value;                                                               \
        if (before != value)                                                                       \
            Q_EMIT changed();                                                                      \
    }
VELMORA_ICON_SETTER(setSmall, Small)
VELMORA_ICON_SETTER(setSmallMedium, SmallMedium)
VELMORA_ICON_SETTER(setMedium, Medium)
VELMORA_ICON_SETTER(setLarge, Large)
VELMORA_ICON_SETTER(setHuge, Huge)
VELMORA_ICON_SETTER(setEnormous, Enormous)
VELMORA_ICON_SETTER(setSizeForLabels, ForLabels)
#undef VELMORA_ICON_SETTER

void IconSizes::update(int height)
{
    std::array<int, SlotCount> next{};
    // Icons scale with the font in whole steps of the 16-pixel grid they are drawn for.
    const qreal scale = std::max(1.0, std::floor(height / 18.0 * 4.0) / 4.0);
    // The scale moves in quarters and never falls below 1. Height 22 gives floor(4.89) / 4 = 1 and
    // keeps the defaults; height 23 gives floor(5.11) / 4 = 1.25, so Small becomes 20 and
    // SmallMedium 27.5, rounded to 28.
    for (int slot = 0; slot < ForLabels; ++slot)
        next[slot] = qRound(kIconDefaults[slot] * scale);
    // The largest standard size that still fits a line of text.
    next[ForLabels] = next[Small];
    // Sizes ascend, so the last match is the largest. At height 22 SmallMedium (22) fits; at 23
    // the scaled one is 28 and Small (20) is taken. Small also stays when nothing fits, as at
    // height 14. Enormous is not considered.
    for (int slot = Small; slot <= Huge; ++slot) {
        if (next[slot] <= height)
            next[ForLabels] = next[slot];
    }
    // Compares computed sizes, not the ones in effect, so changed() can also be emitted when an
    // override hides the difference.
    if (next == d->computed)
        return;
    d->computed = next;
    Q_EMIT changed();
}

void IconSizes::reset()
{
    d->overridden.fill(std::nullopt);
    update(labelHeight());
    // Needed besides the signal in update(), which stays silent when the computed sizes are the
    // same although dropped overrides changed what the getters return.
    Q_EMIT changed();
}

// The lengths form a chain: grid gives small and corner, small gives medium and large. An override
// is inherited further down, so a small spacing set to 6 makes medium 9 and large 12. Without
// overrides a grid of 18 gives small 4, medium 6, large 8 and corner 5.
class UnitsPrivate
{
public:
    // The even font height last seen by update(); it keeps following the font while gridUnit
    // overrides it.
    int fontGridUnit = 18;
    std::optional<int> gridUnit;
    std::optional<int> smallSpacing;
    std::optional<int> mediumSpacing;
    std::optional<int> largeSpacing;
    std::optional<int> cornerRadius;
    // Durations do not depend on the font, so they are plain values; reset() reads these
    // initialisers as the defaults.
    int veryShortDuration = 50;
    int shortDuration = 150;
    int longDuration = 250;
    int veryLongDuration = 500;
    int toolTipDelay = 700;
    IconSizes *iconSizes = nullptr;

    int grid() const { return gridUnit.value_or(fontGridUnit); }
    // The minimum of 2 applies to the derived value, not to an override: a grid of 4 gives 0.89,
    // rounded to 1 and raised to 2.
    int small() const { return smallSpacing.value_or(std::max(2, qRound(grid() / 4.5))); }
    int medium() const { return mediumSpacing.value_or(qRound(small() * 1.5)); }
    int large() const { return largeSpacing.value_or(small() * 2); }
    int corner() const { return cornerRadius.value_or(std::max(2, qRound(grid() / 3.6))); }
};

Units::Units(QObject *parent)
    : QObject(parent)
    , d(std::make_unique<UnitsPrivate>())
{
    // Must exist before update() runs, which uses it without a check.
    d->iconSizes = new IconSizes(this);
    connect(FontWatcher::instance(), &FontWatcher::fontChanged, this, &Units::update);
    update();
}

Units::~Units() = default;

Units *Units::instance()
{
    // The parent is read on the first call alone, so the application object has to exist by then.
    static Units *units = new Units(QCoreApplication::instance());
    return units;
}

Units *Units::create(QQmlEngine *, QJSEngine *)
{
    Units *units = instance();
    // The object is shared between engines; without this an engine could delete it on its own
    // shutdown while others still use it.
    QJSEngine::setObjectOwnership(units, QJSEngine::CppOwnership);
    return units;
}

void Units::update()
{
    // The grid unit is the height of a line of the application font, kept even so that
    // halves of it stay on whole pixels.
    int height = labelHeight();
    height += height % 2;
    // Runs before the early return and takes the height before it was made even: from 21 to 22 the
    // grid unit stays 22, but sizeForLabels goes from 16 to 22.
    d->iconSizes->update(labelHeight());
    if (height == d->fontGridUnit)
        return;
    // The getters derive their results on each call, so the old values have to be saved before
    // fontGridUnit changes.
    const int before = gridUnit();
    const int beforeSmall = smallSpacing(), beforeMedium = mediumSpacing(), beforeLarge = largeSpacing();
    const int beforeCorner = cornerRadius();
    d->fontGridUnit = height;
    if (before != gridUnit())
        Q_EMIT gridUnitChanged();
    if (beforeSmall != smallSpacing() || beforeMedium != mediumSpacing() || beforeLarge != largeSpacing())
        Q_EMIT spacingChanged();
    if (beforeCorner != cornerRadius())
        Q_EMIT cornerRadiusChanged();
}

int Units::gridUnit() const { return d->grid(); }
int Units::smallSpacing() const { return d->small(); }
int Units::mediumSpacing() const { return d->medium(); }
int Units::largeSpacing() const { return d->large(); }
int Units::cornerRadius() const { return d->corner(); }
IconSizes *Units::iconSizes() const { return d->iconSizes; }
int Units::veryShortDuration() const { return d->veryShortDuration; }
int Units::shortDuration() const { return d->shortDuration; }
int Units::longDuration() const { return d->longDuration; }
int Units::veryLongDuration() const { return d->veryLongDuration; }
int Units::toolTipDelay() const { return d->toolTipDelay; }

void Units::setGridUnit(int value)
{
    // An unset optional equals no number, so setting the derived value for the first time still
    // goes on and pins it, without a signal.
    if (d->gridUnit == value)
        return;
    const int beforeSmall = smallSpacing(), beforeMedium = mediumSpacing(), beforeLarge = largeSpacing();
    const int beforeCorner = cornerRadius();
    const int before = gridUnit();
    d->gridUnit = value;
    if (before != value)
        Q_EMIT gridUnitChanged();
    if (beforeSmall != smallSpacing() || beforeMedium != mediumSpacing() || beforeLarge != largeSpacing())
        Q_EMIT spacingChanged();
    if (beforeCorner != cornerRadius())
        Q_EMIT cornerRadiusChanged();
}

// All three spacings are compared whichever is set, because a new small spacing also moves medium
// and large unless they are overridden.
#define VELMORA_SPACING_SETTER(name, member)                                                       \
    void Units::name(int value)                                                                    \
    {                                                                                              \
        if (d->member == value)                                                                    \
            return;                                                                                \
        const int beforeSmall = smallSpacing(), beforeMedium = mediumSpacing();                   \
        const int beforeLarge = largeSpacing();                                                    \
        d->member = value;                                                                         \
        if (beforeSmall != smallSpacing() || beforeMedium != mediumSpacing()                       \
            || beforeLarge != largeSpacing())                                                      \
            Q_EMIT spacingChanged();                                                               \
    }
VELMORA_SPACING_SETTER(setSmallSpacing, smallSpacing)
VELMORA_SPACING_SETTER(setMediumSpacing, mediumSpacing)
VELMORA_SPACING_SETTER(setLargeSpacing, largeSpacing)
#undef VELMORA_SPACING_SETTER

void Units::setCornerRadius(int value)
{
    if (d->cornerRadius == value)
        return;
    const int before = cornerRadius();
    d->cornerRadius = value;
    if (before != value)
        Q_EMIT cornerRadiusChanged();
}

#define VELMORA_DURATION_SETTER(name, member)                                                      \
    void Units::name(int value)                                                                    \
    {                                                                                              \
        if (d->member == value)                                                                    \
            return;                                                                                \
        d->member = value;                                                                         \
        Q_EMIT durationChanged();                                                                  \
    }
VELMORA_DURATION_SETTER(setVeryShortDuration, veryShortDuration)
VELMORA_DURATION_SETTER(setShortDuration, shortDuration)
VELMORA_DURATION_SETTER(setLongDuration, longDuration)
VELMORA_DURATION_SETTER(setVeryLongDuration, veryLongDuration)
VELMORA_DURATION_SETTER(setToolTipDelay, toolTipDelay)
#undef VELMORA_DURATION_SETTER

void Units::reset()
{
    d->gridUnit.reset();
    d->smallSpacing.reset();
    d->mediumSpacing.reset();
    d->largeSpacing.reset();
    d->cornerRadius.reset();
    // A fresh object supplies the initial durations, so they are written down in one place.
    // fontGridUnit is left alone, as it already follows the font.
    const UnitsPrivate defaults;
    d->veryShortDuration = defaults.veryShortDuration;
    d->shortDuration = defaults.shortDuration;
    d->longDuration = defaults.longDuration;
    d->veryLongDuration = defaults.veryLongDuration;
    d->toolTipDelay = defaults.toolTipDelay;
    d->iconSizes->reset();
    // Emitted once the fields are restored, so a handler that reads several values sees the
    // defaults in all of them.
    Q_EMIT gridUnitChanged();
    Q_EMIT spacingChanged();
    Q_EMIT cornerRadiusChanged();
    Q_EMIT durationChanged();
}
