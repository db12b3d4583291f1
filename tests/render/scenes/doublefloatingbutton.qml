import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import "common"

// Two halves of one button: square and round, one half disabled, the other hovered.
Scene {
    height: 160
    forms: ["mobile"]
    hoverItem: spot

    RowLayout {
        spacing: 24

        DoubleFloatingButton {
            leadingAction: Tavinoro.Action { icon.name: "zoom-out-symbolic"; tooltip: "Zoom out" }
            trailingAction: Tavinoro.Action { icon.name: "zoom-in-symbolic"; tooltip: "Zoom in" }
        }
        DoubleFloatingButton {
            radius: Infinity
            margins: 8
            leadingAction: Tavinoro.Action { icon.name: "media-skip-backward"; enabled: false }
            trailingAction: Tavinoro.Action { icon.name: "media-skip-forward" }
        }
        DoubleFloatingButton {
            id: hovered

            leadingAction: Tavinoro.Action { icon.name: "go-previous"; tooltip: "Back" }
            trailingAction: Tavinoro.Action { icon.name: "go-next"; tooltip: "Forward"; checkable: true; checked: true }

            // Over the trailing half.
            Spot {
                id: spot

                x: hovered.width * 3 / 4
                y: hovered.height / 2
            }
        }
    }
}
