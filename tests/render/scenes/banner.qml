import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import "common"
import "common/find.js" as Find

// One banner of each message type: with and without a title, a link, a close button and an
// action; the close button of the last one hovered, with its tool tip.
Scene {
    height: 440
    forms: ["tablet"]

    Tavinoro.Action {
        id: retry

        text: "Retry"
        icon.name: "view-refresh"
    }

    StateGrid {
        id: grid

        columns: 1
        cells: [
            { type: Tavinoro.MessageType.Information, text: "Information without a title." },
            { type: Tavinoro.MessageType.Positive, title: "Saved", text: "A positive message with a title." },
            { type: Tavinoro.MessageType.Warning, text: "A warning with <a href=\"https://example.org\">a link</a>.", showCloseButton: true },
            { type: Tavinoro.MessageType.Error, title: "Could not connect", text: "An error with an action and a close button, and a text long enough to wrap onto a second line of the banner.", showCloseButton: true, withAction: true },
        ]
        delegate: Component {
            Banner {
                property bool withAction: false

                visible: true
                actions: withAction ? [retry] : []
            }
        }
    }

    function prepare() {
        hoverItem = Find.child(grid.children[grid.children.length - 1], "closeButton")
    }
}
