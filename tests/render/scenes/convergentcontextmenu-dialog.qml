import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.velmora.components
import "common"

// Open as a dialog centred on the scene.
Scene {
    id: scene

    width: 480
    height: 420

    function prepare() {
        menu.popup()
    }

    QQC2.Label {
        text: "Behind the dialog"
    }

    FileMenu {
        id: menu

        displayMode: ConvergentContextMenu.Dialog
    }
}
