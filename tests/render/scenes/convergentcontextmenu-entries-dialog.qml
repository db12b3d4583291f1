import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.velmora.components
import "common"

// Every kind of entry on the page of the dialog form.
Scene {
    id: scene

    width: 480
    height: 420

    function prepare() {
        menu.popup(scene)
    }

    QQC2.Label {
        text: "Behind the dialog"
    }

    ContextMenuEntries {
        id: menu

        displayMode: ConvergentContextMenu.Dialog
    }
}
