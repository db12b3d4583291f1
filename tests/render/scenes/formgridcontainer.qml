import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard
import "common"

// Information cards in two columns: five visible (the last spans its row), one hidden; with
// and without icons and actions, one hovered; a wide grid (centred, rounded) and a narrow one
// (edge to edge).
Scene {
    width: 720
    height: 560
    forms: ["mobile", "tablet"]
    hoverItem: hoverSpot

    Tavinoro.Action {
        id: openAction

        text: "Open"
    }

    FormGridContainer {
        id: grid

        maximumWidth: 480
        infoCards: [
            FormGridContainer.InfoCard {
                title: "42"
                subtitle: "Unread messages"
                action: openAction
            },
            FormGridContainer.InfoCard {
                title: "Storage"
                subtitle: "3.2 GB of 8 GB used"
                buttonIcon: "drive-harddisk"
                action: openAction
            },
            FormGridContainer.InfoCard {
                visible: false
                title: "Hidden"
            },
            FormGridContainer.InfoCard {
                title: "A title long enough to need a second line and then to be cut off at its end"
                subtitle: "Caption"
            },
            FormGridContainer.InfoCard {
                title: "Battery"
                subtitle: "<a href=\"https://example.org\">Details</a>"
                subtitleTextFormat: Text.RichText
                buttonIcon: "battery-good"
            },
            FormGridContainer.InfoCard {
                title: "Last"
                subtitle: "Spans both columns"
            }
        ]

        // Over the second card, which has an action.
        Spot {
            id: hoverSpot

            x: parent.width * 3 / 4
            y: 20
        }
    }

    FormGridContainer {
        Layout.fillWidth: false
        Layout.preferredWidth: 320
        maximumWidth: 480
        infoCards: [
            FormGridContainer.InfoCard {
                title: "Edge"
                subtitle: "to edge"
            },
            FormGridContainer.InfoCard {
                title: "Square"
                subtitle: "corners"
            }
        ]
    }
}
