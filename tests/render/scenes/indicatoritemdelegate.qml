import QtQuick
import QtQuick.Layouts
import org.ovo.velmora.delegates
import "common"

// Unread rows in a list: a bar while unread, a separator under all rows but the last (and
// not under the hovered one), the current row highlighted.
Scene {
    forms: ["tablet"]

    // The list makes its rows after the scene's bindings ran.
    function prepare() {
        list.itemAtIndex(4).forceActiveFocus(Qt.TabFocusReason)
        hoverItem = list.itemAtIndex(2)
    }

    ListView {
        id: list

        Layout.preferredWidth: 360
        Layout.preferredHeight: contentHeight
        interactive: false
        currentIndex: 1
        model: ListModel {
            ListElement { sender: "Ada"; subject: "Minutes of Monday"; unread: true; isDown: false; usable: true }
            ListElement { sender: "Brook"; subject: "Lunch?"; unread: false; isDown: false; usable: true }
            ListElement { sender: "Cyril"; subject: "Hovered"; unread: true; isDown: false; usable: true }
            ListElement { sender: "Dana"; subject: "Down"; unread: false; isDown: true; usable: true }
            ListElement { sender: "Emil"; subject: "Focused by Tab"; unread: true; isDown: false; usable: true }
            ListElement { sender: "Fay"; subject: "Disabled"; unread: true; isDown: false; usable: false }
        }
        delegate: IndicatorItemDelegate {
            id: message

            required property string sender
            required property string subject
            required property bool isDown
            required property bool usable

            text: sender
            icon.name: unread ? "mail-mark-unread" : "mail-mark-read"
            down: isDown
            enabled: usable
            contentItem: SubtitleContentItem {
                itemDelegate: message
                subtitle: message.subject
                bold: message.unread
            }
        }
    }

    // Outside a list, with the default content.
    IndicatorItemDelegate {
        Layout.preferredWidth: 360
        index: 0
        unread: true
        text: "On its own, unread"
        icon.name: "mail-unread"
    }
}
