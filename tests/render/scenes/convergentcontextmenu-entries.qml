import QtQuick
import QtQuick.Controls as QQC2
import "common"

// Every kind of entry in the form of the form factor: a menu on the desktop, a bottom drawer
// on a phone.
Scene {
    id: scene

    width: 480
    height: 420
    forms: ["mobile"]

    function prepare() {
        menu.popup(scene, Qt.point(40, 40))
    }

    QQC2.Label {
        text: "Behind the menu"
    }

    ContextMenuEntries {
        id: menu
    }
}
