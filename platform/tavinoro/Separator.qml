import QtQuick
import org.ovo.tavinoro as Tavinoro

// A one-pixel line between items; horizontal unless it is given more height than width.
Rectangle {
    id: root

    implicitWidth: 1
    implicitHeight: 1
    color: Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor,
                                                    Tavinoro.Theme.textColor,
                                                    Tavinoro.Theme.frameContrast)
}
