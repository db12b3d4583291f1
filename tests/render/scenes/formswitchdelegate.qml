import QtQuick
import org.ovo.velmora.formcard
import "common"
import "common/states.js" as States

// Switch rows in a card, in their states.
Scene {
    height: 720
    forms: ["mobile", "tablet"]
    focusItem: rows.focusItem
    hoverItem: rows.hoverItem

    FormCard {
        id: card
    }

    StateGrid {
        id: rows

        intoItem: card
        intoList: card.delegates
        cells: States.formToggles
        delegate: Component {
            FormSwitchDelegate {}
        }
    }
}
