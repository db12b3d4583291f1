import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// A toolbar on a rounded, shadowed card, to float over a canvas. Padding, position and
// content are the style's.
QQC2.ToolBar {
    id: control

    background: Tavinoro.ShadowedRectangle {
        Tavinoro.Theme.inherit: false
        Tavinoro.Theme.colorSet: Tavinoro.Theme.Window

        color: Tavinoro.Theme.backgroundColor
        radius: Tavinoro.Units.cornerRadius
        shadow.size: 15
        shadow.yOffset: 3
        shadow.color: Qt.rgba(0, 0, 0, 0.2)
        border.width: 1
        border.color: Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.backgroundColor,
                                                        Tavinoro.Theme.textColor,
                                                        Tavinoro.Theme.frameContrast)
    }
}
