import QtQuick
import org.ovo.velmora.formcard
import "common"
import "common/states.js" as States

// Link rows in a card, in their states: each ends in the open-link icon.
Scene {
    height: 600
    forms: ["mobile", "tablet"]
    focusItem: rows.focusItem
    hoverItem: rows.hoverItem

    FormCard {
        id: card

        FormLinkDelegate {
            text: "Homepage"
            icon.name: "globe-symbolic"
            url: "https://example.org/"
        }
    }

    StateGrid {
        id: rows

        intoItem: card
        intoList: card.delegates
        cells: States.formRows
        delegate: Component {
            FormLinkDelegate {
                url: "https://example.org/"
            }
        }
    }
}
