import QtQuick
import QtQuick.Layouts
import org.ovo.velmora.delegates
import "common"

// Rows with a second line, in the row states where the content changes.
Scene {
    forms: ["tablet"]
    hoverItem: grid.hoverItem

    StateGrid {
        id: grid

        columns: 2
        cells: [
            { text: "Title", subtitle: "A second, smaller line", "icon.name": "user-home" },
            { text: "Bold", subtitle: "Read as unread", bold: true, "icon.name": "mail-unread" },
            { text: "No icon", subtitle: "Text only" },
            { text: "", subtitle: "A subtitle without a title", "icon.name": "folder" },
            { text: "Disabled", subtitle: "Greyed out", enabled: false, "icon.name": "edit-delete" },
            { text: "Highlighted", subtitle: "The current row", highlighted: true, "icon.name": "starred" },
            { text: "Hovered", subtitle: "Under the pointer", hovered: true, "icon.name": "input-mouse" },
            { text: "A long title that is longer than the row is wide", subtitle: "And a long subtitle that does not fit either", "icon.name": "folder" },
        ]
        delegate: Component {
            RoundedItemDelegate {
                id: row

                property string subtitle
                property bool bold

                contentItem: SubtitleContentItem {
                    itemDelegate: row
                    subtitle: row.subtitle
                    bold: row.bold
                }
            }
        }
    }

    // The check row's box keeps its room beside the two lines.
    CheckDelegate {
        id: checkRow

        Layout.preferredWidth: 340
        text: "Check row"
        checked: true
        icon.name: "network-wireless"
        contentItem: SubtitleContentItem {
            itemDelegate: checkRow
            subtitle: "With a subtitle"
        }
    }
}
