import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import "common"

// The marker on the chosen option; options of their own widths and of one width.
Scene {
    height: 200
    forms: ["mobile"]

    ColumnLayout {
        spacing: 16

        RadioSelector {
            actions: [
                Tavinoro.Action { text: "List"; icon.name: "view-list-symbolic" },
                Tavinoro.Action { text: "Icons"; icon.name: "view-grid-symbolic" },
                Tavinoro.Action { text: "Tree"; icon.name: "view-continuous-symbolic" }
            ]
        }
        RadioSelector {
            consistentWidth: true
            selectedIndex: 2
            actions: [
                Tavinoro.Action { text: "Day" },
                Tavinoro.Action { text: "Working week" },
                Tavinoro.Action { text: "Month" }
            ]
        }
        RadioSelector {
            enabled: false
            selectedIndex: 1
            actions: [
                Tavinoro.Action { text: "Off" },
                Tavinoro.Action { text: "On" }
            ]
        }
    }
}
