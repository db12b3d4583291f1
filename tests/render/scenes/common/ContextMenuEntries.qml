import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

// A context menu with the kinds of entry the plain file menu lacks: a display component, a
// hidden action, exclusive choices and a separator hidden with its action.
ConvergentContextMenu {
    Tavinoro.Action {
        text: "Zoom"
        displayComponent: QQC2.Slider {
            from: 0
            to: 100
            value: 40
        }
    }
    Tavinoro.Action {
        text: "Hidden"
        visible: false
    }
    Tavinoro.Action {
        separator: true
        visible: false
    }
    Tavinoro.Action {
        text: "Small"
        checkable: true
        autoExclusive: true
    }
    Tavinoro.Action {
        text: "Large"
        checkable: true
        checked: true
        autoExclusive: true
    }
    Tavinoro.Action {
        separator: true
    }
    Tavinoro.Action {
        text: "More"
        icon.name: "view-more-symbolic"

        Tavinoro.Action {
            text: "Nested"
        }
    }
}
