import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import "common"

// The halves focused by keyboard and pressed, icons of their own size, and a bar wider than
// its two squares.
Scene {
    id: scene

    height: 160
    focusItem: focused.children[0]

    function prepare() {
        pressed.children[1].down = true
    }

    RowLayout {
        spacing: 24

        DoubleFloatingButton {
            id: focused

            leadingAction: Tavinoro.Action { icon.name: "zoom-out-symbolic" }
            trailingAction: Tavinoro.Action { icon.name: "zoom-in-symbolic" }
        }
        DoubleFloatingButton {
            id: pressed

            leadingAction: Tavinoro.Action { icon.name: "go-previous" }
            trailingAction: Tavinoro.Action { icon.name: "go-next" }
        }
        DoubleFloatingButton {
            leadingAction: Tavinoro.Action { icon.name: "media-skip-backward"; icon.width: 16; icon.height: 32 }
            trailingAction: Tavinoro.Action { icon.name: "media-skip-forward"; icon.width: 48; icon.height: 48 }
        }
        DoubleFloatingButton {
            Layout.preferredWidth: implicitWidth + 40
            leadingAction: Tavinoro.Action { icon.name: "list-remove" }
            trailingAction: Tavinoro.Action { icon.name: "list-add" }
        }
    }
}
