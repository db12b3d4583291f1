import QtQuick
import QtQuick.Controls as QQC2
import "common"

// Open in the form of the form factor: a menu on the desktop, a bottom drawer on a phone.
Scene {
    id: scene

    width: 480
    height: 420
    forms: ["mobile"]
    hoverItem: spot

    function prepare() {
        menu.popup(scene, Qt.point(40, 40))
    }

    QQC2.Label {
        text: "Behind the menu"
    }

    FileMenu {
        id: menu
    }

    // Over the menu's second entry.
    Spot {
        id: spot

        parent: scene
        x: 80
        y: 90
    }
}
