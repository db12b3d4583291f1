import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

// A context menu with every kind of entry: plain, with icon, checkable, disabled, a
// separator and a nested level.
ConvergentContextMenu {
    headerContentItem: Tavinoro.Heading {
        level: 2
        text: "holiday.jpg"
    }

    Tavinoro.Action {
        text: "Open"
        icon.name: "document-open"
    }
    Tavinoro.Action {
        text: "Favourite"
        icon.name: "starred"
        checkable: true
        checked: true
    }
    Tavinoro.Action {
        text: "Delete"
        icon.name: "edit-delete"
        enabled: false
    }
    Tavinoro.Action {
        separator: true
    }
    Tavinoro.Action {
        text: "Share"
        icon.name: "document-share"

        Tavinoro.Action {
            text: "By email"
        }
        Tavinoro.Action {
            text: "As a link"
        }
    }
}
