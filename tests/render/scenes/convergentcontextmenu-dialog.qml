import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.velmora.components
import "common"

// Open as a dialog centred on the scene, its first entry hovered.
Scene {
    id: scene

    width: 480
    height: 420
    hoverItem: spot

    function prepare() {
        menu.popup(scene)
    }

    QQC2.Label {
        text: "Behind the dialog"
    }

    FileMenu {
        id: menu

        displayMode: ConvergentContextMenu.Dialog
    }

    Spot {
        id: spot

        parent: scene
        x: scene.width / 2
        y: 174
    }
}
