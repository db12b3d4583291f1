/*
 * Declares the shared colour table and the attached QML type through which items read it. A change
 * to the scheme is passed on to the themes, while a colour written on one theme reaches that theme
 * and those that inherit from it. The colour properties are thin wrappers over one role each, so
 * reading, writing and resetting all meet in color(), setColor() and resetColor(), and they share
 * one change signal. The parent search and its bookkeeping sit in private classes, which keeps
 * Qt's private headers out of this one.
 */
#pragma once

#include <QColor>
#include <QFont>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ThemePrivate;
class ColorSchemePrivate;

// The colours of every colour set, shared by the whole application. Tests and applications
// change single colours; every Theme that shows them follows at once.
class ColorScheme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    // The values index the palettes and the name table in theme.cpp. A new role needs its name at
    // the same position there, a colour in both the light and the dark branch, and a property with
    // its three accessors on Theme.
    enum Role {
        TextColor,
        DisabledTextColor,
        HighlightedTextColor,
        ActiveTextColor,
        LinkColor,
        VisitedLinkColor,
        NegativeTextColor,
        NeutralTextColor,
        PositiveTextColor,
        // Together with TextColor and AlternateBackgroundColor, one of the three roles for which
        // the built-in sets of a palette differ. The other roles start out the same in all sets.
        BackgroundColor,
        AlternateBackgroundColor,
        ActiveBackgroundColor,
        LinkBackgroundColor,
        VisitedLinkBackgroundColor,
        NegativeBackgroundColor,
        NeutralBackgroundColor,
        PositiveBackgroundColor,
        HighlightColor,
        FocusColor,
        HoverColor,
        // Not a role but their number, used as array size and loop bound, so it has to stay last.
        RoleCount
    };
    Q_ENUM(Role)

    ~ColorScheme() override;

    // Null once the application has deleted the scheme, so code that can run during shutdown has
    // to test the result.
    static ColorScheme *instance();
    // The factory that the QML engine calls for this singleton, since the constructor is private.
    // Every engine gets the same object, and the arguments are unused.
    static ColorScheme *create(class QQmlEngine *, class QJSEngine *);

    // Reads the table alone: colours written on a Theme don't show here.
    QColor color(int colorSet, Role role) const;
    // The result lies between 0 and 1 and is the same for every set.
    qreal frameContrast(int colorSet) const;

    // `role` is a property name of Theme ("backgroundColor"). Unknown names are ignored with
    // a warning.
    Q_INVOKABLE QColor color(int colorSet, const QString &role) const;
    // Changes one role of one set. A theme with an override for that role, its own or an inherited
    // one, goes on showing the override.
    Q_INVOKABLE void setColor(int colorSet, const QString &role, const QColor &color);
    // Switches between the light and the dark palette; drops single-colour changes.
    Q_INVOKABLE void setDark(bool dark);
    // Replaces the palette's frame contrast (0 to 1) for every colour set; reset() and
    // setDark() bring the palette's own back.
    Q_INVOKABLE void setFrameContrast(qreal contrast);
    // Returns to the light palette, even from the dark one.
    Q_INVOKABLE void reset();

    // Gives the Role value for a property name, or -1 if there is none.
    static int roleForName(const QString &name);

Q_SIGNALS:
    // Doesn't say what changed, so listeners read again whatever they show. Writing a colour or
    // contrast that is already stored doesn't send it; setDark() and reset() send it on every
    // call.
    void changed();

private:
    // One instance for the process, shared by every engine: see instance().
    explicit ColorScheme(QObject *parent);
    // The type is incomplete here, which is why the destructor is declared above and defined in
    // theme.cpp.
    std::unique_ptr<ColorSchemePrivate> d;
};

// Colours and fonts for an item, attached to every item and popup. An item shows the colour
// set it inherits from its nearest ancestor with a Theme, unless `inherit` is false; a colour
// written on a Theme holds for its item and everything that inherits from it.
class Theme : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Theme is an attached property")
    QML_ATTACHED(Theme)

    Q_PROPERTY(ColorSet colorSet READ colorSet WRITE setColorSet NOTIFY colorSetChanged FINAL)
    Q_PROPERTY(bool inherit READ inherit WRITE setInherit NOTIFY inheritChanged FINAL)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor RESET resetTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor disabledTextColor READ disabledTextColor WRITE setDisabledTextColor RESET resetDisabledTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightedTextColor READ highlightedTextColor WRITE setHighlightedTextColor RESET resetHighlightedTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeTextColor READ activeTextColor WRITE setActiveTextColor RESET resetActiveTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkColor READ linkColor WRITE setLinkColor RESET resetLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkColor READ visitedLinkColor WRITE setVisitedLinkColor RESET resetVisitedLinkColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeTextColor READ negativeTextColor WRITE setNegativeTextColor RESET resetNegativeTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralTextColor READ neutralTextColor WRITE setNeutralTextColor RESET resetNeutralTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveTextColor READ positiveTextColor WRITE setPositiveTextColor RESET resetPositiveTextColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor backgroundColor READ backgroundColor WRITE setBackgroundColor RESET resetBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor alternateBackgroundColor READ alternateBackgroundColor WRITE setAlternateBackgroundColor RESET resetAlternateBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor activeBackgroundColor READ activeBackgroundColor WRITE setActiveBackgroundColor RESET resetActiveBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor linkBackgroundColor READ linkBackgroundColor WRITE setLinkBackgroundColor RESET resetLinkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor visitedLinkBackgroundColor READ visitedLinkBackgroundColor WRITE setVisitedLinkBackgroundColor RESET resetVisitedLinkBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor negativeBackgroundColor READ negativeBackgroundColor WRITE setNegativeBackgroundColor RESET resetNegativeBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor neutralBackgroundColor READ neutralBackgroundColor WRITE setNeutralBackgroundColor RESET resetNeutralBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor positiveBackgroundColor READ positiveBackgroundColor WRITE setPositiveBackgroundColor RESET resetPositiveBackgroundColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor RESET resetHighlightColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor focusColor READ focusColor WRITE setFocusColor RESET resetFocusColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QColor hoverColor READ hoverColor WRITE setHoverColor RESET resetHoverColor NOTIFY colorsChanged FINAL)
    Q_PROPERTY(qreal frameContrast READ frameContrast NOTIFY colorsChanged FINAL)
    Q_PROPERTY(QFont defaultFont READ defaultFont NOTIFY fontsChanged FINAL)
    Q_PROPERTY(QFont smallFont READ smallFont NOTIFY fontsChanged FINAL)

public:
    // These are the numbers that ColorScheme takes as `colorSet`, from 0 for View to 6 for Header.
    // ColorSetCount is the bound for range checks and has to stay last.
    enum ColorSet { View, Window, Button, Selection, Tooltip, Complementary, Header, ColorSetCount };
    Q_ENUM(ColorSet)

    explicit Theme(QObject *parent = nullptr);
    // Themes that followed this one are detached and read the scheme with their own colour sets
    // from then on.
    ~Theme() override;

    // Called by the QML engine when an object first uses the attached type. The new theme is a
    // child of that object and is deleted with it.
    static Theme *qmlAttachedProperties(QObject *object);

    // Gives the effective set, so it can differ from what was written: below a theme that shows
    // View, writing Button with `inherit` on still reads back as View.
    ColorSet colorSet() const;
    // The value is remembered while a parent's set hides it, and comes to show when `inherit` is
    // turned off or the parent goes away.
    void setColorSet(ColorSet colorSet);
    // The set whose colours this item shows, after inheritance.
    ColorSet effectiveColorSet() const;
    // True from the start. It makes no difference to the colours while there is no parent theme.
    bool inherit() const;
    // Turning it off shows the theme's own set and shuts out colours written on its ancestors.
    // Overrides on the theme itself stay.
    void setInherit(bool inherit);

    // The lookup behind every colour property. The result is invalid if no override applies and
    // the scheme is already gone.
    QColor color(ColorScheme::Role role) const;
    // The override holds in whatever set the theme shows, also after the set or the palette
    // changes. Writing an invalid colour is the same as a reset.
    void setColor(ColorScheme::Role role, const QColor &color);
    void resetColor(ColorScheme::Role role);

    // The accessors from here to hoverColor come in threes, one group per role, and differ in
    // nothing but the role. QML calls the reset method when a property is assigned undefined,
    // which brings the inherited or scheme colour back.
    QColor textColor() const { return color(ColorScheme::TextColor); }
    void setTextColor(const QColor &c) { setColor(ColorScheme::TextColor, c); }
    void resetTextColor() { resetColor(ColorScheme::TextColor); }
    QColor disabledTextColor() const { return color(ColorScheme::DisabledTextColor); }
    void setDisabledTextColor(const QColor &c) { setColor(ColorScheme::DisabledTextColor, c); }
    void resetDisabledTextColor() { resetColor(ColorScheme::DisabledTextColor); }
    QColor highlightedTextColor() const { return color(ColorScheme::HighlightedTextColor); }
    void setHighlightedTextColor(const QColor &c) { setColor(ColorScheme::HighlightedTextColor, c); }
    void resetHighlightedTextColor() { resetColor(ColorScheme::HighlightedTextColor); }
    QColor activeTextColor() const { return color(ColorScheme::ActiveTextColor); }
    void setActiveTextColor(const QColor &c) { setColor(ColorScheme::ActiveTextColor, c); }
    void resetActiveTextColor() { resetColor(ColorScheme::ActiveTextColor); }
    QColor linkColor() const { return color(ColorScheme::LinkColor); }
    void setLinkColor(const QColor &c) { setColor(ColorScheme::LinkColor, c); }
    void resetLinkColor() { resetColor(ColorScheme::LinkColor); }
    QColor visitedLinkColor() const { return color(ColorScheme::VisitedLinkColor); }
    void setVisitedLinkColor(const QColor &c) { setColor(ColorScheme::VisitedLinkColor, c); }
    void resetVisitedLinkColor() { resetColor(ColorScheme::VisitedLinkColor); }
    QColor negativeTextColor() const { return color(ColorScheme::NegativeTextColor); }
    void setNegativeTextColor(const QColor &c) { setColor(ColorScheme::NegativeTextColor, c); }
    void resetNegativeTextColor() { resetColor(ColorScheme::NegativeTextColor); }
    QColor neutralTextColor() const { return color(ColorScheme::NeutralTextColor); }
    void setNeutralTextColor(const QColor &c) { setColor(ColorScheme::NeutralTextColor, c); }
    void resetNeutralTextColor() { resetColor(ColorScheme::NeutralTextColor); }
    QColor positiveTextColor() const { return color(ColorScheme::PositiveTextColor); }
    void setPositiveTextColor(const QColor &c) { setColor(ColorScheme::PositiveTextColor, c); }
    void resetPositiveTextColor() { resetColor(ColorScheme::PositiveTextColor); }
    // Overriding this leaves alternateBackgroundColor as it was, because neither is derived from
    // the other.
    QColor backgroundColor() const { return color(ColorScheme::BackgroundColor); }
    void setBackgroundColor(const QColor &c) { setColor(ColorScheme::BackgroundColor, c); }
    void resetBackgroundColor() { resetColor(ColorScheme::BackgroundColor); }
    QColor alternateBackgroundColor() const { return color(ColorScheme::AlternateBackgroundColor); }
    void setAlternateBackgroundColor(const QColor &c) { setColor(ColorScheme::AlternateBackgroundColor, c); }
    void resetAlternateBackgroundColor() { resetColor(ColorScheme::AlternateBackgroundColor); }
    QColor activeBackgroundColor() const { return color(ColorScheme::ActiveBackgroundColor); }
    void setActiveBackgroundColor(const QColor &c) { setColor(ColorScheme::ActiveBackgroundColor, c); }
    void resetActiveBackgroundColor() { resetColor(ColorScheme::ActiveBackgroundColor); }
    QColor linkBackgroundColor() const { return color(ColorScheme::LinkBackgroundColor); }
    void setLinkBackgroundColor(const QColor &c) { setColor(ColorScheme::LinkBackgroundColor, c); }
    void resetLinkBackgroundColor() { resetColor(ColorScheme::LinkBackgroundColor); }
    QColor visitedLinkBackgroundColor() const { return color(ColorScheme::VisitedLinkBackgroundColor); }
    void setVisitedLinkBackgroundColor(const QColor &c) { setColor(ColorScheme::VisitedLinkBackgroundColor, c); }
    void resetVisitedLinkBackgroundColor() { resetColor(ColorScheme::VisitedLinkBackgroundColor); }
    QColor negativeBackgroundColor() const { return color(ColorScheme::NegativeBackgroundColor); }
    void setNegativeBackgroundColor(const QColor &c) { setColor(ColorScheme::NegativeBackgroundColor, c); }
    void resetNegativeBackgroundColor() { resetColor(ColorScheme::NegativeBackgroundColor); }
    QColor neutralBackgroundColor() const { return color(ColorScheme::NeutralBackgroundColor); }
    void setNeutralBackgroundColor(const QColor &c) { setColor(ColorScheme::NeutralBackgroundColor, c); }
    void resetNeutralBackgroundColor() { resetColor(ColorScheme::NeutralBackgroundColor); }
    QColor positiveBackgroundColor() const { return color(ColorScheme::PositiveBackgroundColor); }
    void setPositiveBackgroundColor(const QColor &c) { setColor(ColorScheme::PositiveBackgroundColor, c); }
    void resetPositiveBackgroundColor() { resetColor(ColorScheme::PositiveBackgroundColor); }
    // Independent of the Selection set's background, although the built-in palettes give both the
    // same value.
    QColor highlightColor() const { return color(ColorScheme::HighlightColor); }
    void setHighlightColor(const QColor &c) { setColor(ColorScheme::HighlightColor, c); }
    void resetHighlightColor() { resetColor(ColorScheme::HighlightColor); }
    QColor focusColor() const { return color(ColorScheme::FocusColor); }
    void setFocusColor(const QColor &c) { setColor(ColorScheme::FocusColor, c); }
    void resetFocusColor() { resetColor(ColorScheme::FocusColor); }
    QColor hoverColor() const { return color(ColorScheme::HoverColor); }
    void setHoverColor(const QColor &c) { setColor(ColorScheme::HoverColor, c); }
    void resetHoverColor() { resetColor(ColorScheme::HoverColor); }
    // Can't be written on a theme; ColorScheme::setFrameContrast() changes it for all of them. It
    // is 0 once the scheme is gone.
    qreal frameContrast() const;
    // Asks the application for its font on each call, so there is no cached copy to renew when
    // fontsChanged() is sent.
    QFont defaultFont() const;
    // The default font at four fifths of its size, with its other attributes kept.
    QFont smallFont() const;

Q_SIGNALS:
    // Concerns the effective set, so an ancestor's change or a new parent can send it, while
    // writing a hidden set doesn't.
    void colorSetChanged();
    // When handlers run, the colours already read as they will be; the colour signals follow.
    void inheritChanged();
    // Shared by all colour properties and frameContrast, so one changed override makes every
    // binding to them on this theme run again.
    void colorsChanged();
    // Sent to every theme directly, whatever its parent, because fonts aren't inherited between
    // themes.
    void fontsChanged();

private:
    // Needed because a theme's private part reaches into the private parts of its parent and of
    // the themes below it.
    friend class ThemePrivate;
    std::unique_ptr<ThemePrivate> d;
};
