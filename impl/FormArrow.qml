import QtQuick
import org.ovo.tavinoro as Tavinoro

// The small direction arrow at the end of button-like form rows. Left and right swap in
// right-to-left applications; a direction other than the four shows nothing.
Tavinoro.Icon {
    id: root

    property int direction: Qt.RightArrow

    implicitWidth: 12
    implicitHeight: 12

    source: {
        switch (direction) {
        case Qt.UpArrow:
            return "arrow-up-symbolic"
        case Qt.DownArrow:
            return "arrow-down-symbolic"
        case Qt.LeftArrow:
            return __rightToLeft ? "arrow-right-symbolic" : "arrow-left-symbolic"
        case Qt.RightArrow:
            return __rightToLeft ? "arrow-left-symbolic" : "arrow-right-symbolic"
        default:
            return ""
        }
    }

    // The application's direction, not the arrow's own mirroring.
    readonly property bool __rightToLeft: Application.layoutDirection === Qt.RightToLeft
}
