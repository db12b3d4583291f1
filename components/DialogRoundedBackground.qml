import QtQuick
import org.ovo.tavinoro as Tavinoro

// The background of the library's dialogs and popups.
Tavinoro.ShadowedRectangle {
    id: root

    // One small spacing more than the content's corners, so that both curves are concentric.
    radius: Tavinoro.Units.cornerRadius + Tavinoro.Units.smallSpacing
    color: Tavinoro.Theme.backgroundColor
    border.width: 1
    border.color: Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor,
                                                          Tavinoro.Theme.textColor,
                                                          Tavinoro.Theme.frameContrast)
    shadow.size: Tavinoro.Units.gridUnit
    shadow.yOffset: 0
    shadow.color: Qt.rgba(0, 0, 0, 0.2)

    Tavinoro.Theme.inherit: false
    Tavinoro.Theme.colorSet: Tavinoro.Theme.View
}
