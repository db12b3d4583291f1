import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.velmora.delegates
import "common"
import "common/states.js" as States

Scene {
    forms: ["mobile", "tablet"]
    focusItem: grid.focusItem
    hoverItem: grid.hoverItem

    // Each row on its own, so that checking one unchecks no other.
    StateGrid {
        id: grid

        cells: States.toggles
        delegate: Component {
            RadioDelegate {
                autoExclusive: false
            }
        }
    }

    // One of a group.
    ColumnLayout {
        Layout.preferredWidth: 240

        QQC2.ButtonGroup {
            id: group
        }
        Repeater {
            model: ["Small", "Medium", "Large"]
            RadioDelegate {
                required property string modelData
                Layout.fillWidth: true
                text: modelData
                checked: modelData === "Medium"
                QQC2.ButtonGroup.group: group
            }
        }
    }
}
