import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.velmora.formcard
import "common"
import "common/states.js" as States

// Button rows in a card, in their states; a row with a leading item and one without its arrow.
Scene {
    height: 640
    forms: ["mobile", "tablet"]
    focusItem: rows.focusItem
    hoverItem: rows.hoverItem

    FormCard {
        id: card

        FormButtonDelegate {
            text: "Leading item"
            leading: QQC2.CheckBox {
                checked: true
            }
        }
        FormButtonDelegate {
            text: "No arrow"
            trailingLogo.visible: false
        }
    }

    StateGrid {
        id: rows

        intoItem: card
        intoList: card.delegates
        cells: States.formRows
        delegate: Component {
            FormButtonDelegate {}
        }
    }
}
