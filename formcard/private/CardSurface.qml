import QtQuick
import org.ovo.tavinoro as Tavinoro

// The look of a card: a bordered, shadowed surface whose border and shadow suit a light or
// a dark background, with rounded corners while the card's width is restricted.
Tavinoro.ShadowedRectangle {
    id: surface

    property bool widthRestricted
    readonly property real borderWidth: 1
    // A transparent background reads as light, whatever its channels say.
    readonly property bool isDarkColor: Tavinoro.Theme.backgroundColor.a > 0
                                        && getDarkness(Tavinoro.Theme.backgroundColor) >= 0.4

    function getDarkness(background: color): real {
        return 1 - Tavinoro.ColorUtils.grayForColor(background)
    }

    color: Tavinoro.Theme.backgroundColor
    radius: widthRestricted ? Tavinoro.Units.cornerRadius : 0
    border.width: borderWidth
    border.color: isDarkColor ? Qt.darker(Tavinoro.Theme.backgroundColor, 1.2)
                              : Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor,
                                                                        Tavinoro.Theme.textColor, 0.15)
    shadow.size: isDarkColor ? Tavinoro.Units.smallSpacing : Tavinoro.Units.largeSpacing
    shadow.color: Qt.alpha(Tavinoro.Theme.textColor, 0.10)
}
