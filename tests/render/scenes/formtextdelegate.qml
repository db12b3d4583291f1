import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.velmora.formcard
import "common"
import "common/states.js" as States

// Text rows in a card, in their states; rows with leading and trailing items and a link.
Scene {
    height: 640
    forms: ["mobile", "tablet"]
    focusItem: rows.focusItem
    hoverItem: rows.hoverItem

    FormCard {
        id: card

        FormTextDelegate {
            text: "Leading and trailing"
            description: "Items at both ends"
            leading: QQC2.BusyIndicator {
                running: false
            }
            trailing: QQC2.Button {
                text: "Act"
            }
        }
        FormTextDelegate {
            text: "A text with <a href=\"https://example.org\">a link</a>"
        }
    }

    StateGrid {
        id: rows

        intoItem: card
        intoList: card.delegates
        cells: States.formRows
        delegate: Component {
            FormTextDelegate {}
        }
    }
}
