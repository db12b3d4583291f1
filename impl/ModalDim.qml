import QtQuick
import org.ovo.tavinoro as Tavinoro

// The dim behind the library's modal dialogs and pop-ups. A number animation, not an
// animator: an animator given no duration never sets its end value, and the dim would stay
// transparent wherever animations are switched off.
Rectangle {
    color: Qt.rgba(0, 0, 0, 0.3)

    Behavior on opacity {
        NumberAnimation {
            duration: Tavinoro.Units.longDuration
            easing.type: Easing.InOutQuad
        }
    }
}
