import QtQuick
import org.ovo.velmora.formcard
import "common"

// Placeholders of empty cards: icon, title and an explanation with a link; a title alone;
// an explanation alone.
Scene {
    height: 560
    forms: ["mobile", "tablet"]
    hoverItem: full

    FormCard {
        FormPlaceholderMessageDelegate {
            id: full

            icon.name: "mail-unread"
            text: "No messages"
            explanation: "New messages show here. <a href=\"https://example.org/help\">How do I add an account?</a>"
        }
    }
    FormCard {
        FormPlaceholderMessageDelegate {
            text: "Nothing to show"
        }
    }
    FormCard {
        FormPlaceholderMessageDelegate {
            explanation: "Only an explanation, long enough to wrap onto a second line in a card of this width, centred."
        }
    }
}
