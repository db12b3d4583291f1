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

    // Channels in 8-bit steps: QML hands them over in single precision, where a grey
    // of darkness 0.4 would come out a hair lighter.
    function getDarkness(background: color): real {
        const red = Math.round(background.r * 255) / 255
        const green = Math.round(background.g * 255) / 255
        const blue = Math.round(background.b * 255) / 255
        return 1 - (0.299 * red + 0.587 * green + 0.114 * blue)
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
