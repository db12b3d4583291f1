import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard
import "common"

// A settings page made of cards: headers with and without trailing items and actions, rows
// with separators (hidden beside the hovered row), a section text, a card wider than its
// maximum width (centred, rounded) and one narrower (edge to edge).
Scene {
    height: 620
    forms: ["mobile", "tablet"]
    hoverItem: hovered

    FormHeader {
        title: "General"
        Layout.fillWidth: true
    }
    FormCard {
        FormButtonDelegate {
            id: first

            text: "Language"
            description: "English"
            icon.name: "preferences-desktop-locale"
        }
        FormDelegateSeparator {
            above: first
            below: hovered
        }
        FormButtonDelegate {
            id: hovered

            text: "Hovered: its separators hide"
        }
        FormDelegateSeparator {
            above: hovered
            below: last
        }
        FormTextDelegate {
            id: last

            text: "Version"
            description: "1.0"
        }
    }
    FormSectionText {
        text: "A section text explains the cards around it, in a smaller, quieter font, and wraps onto a second line when it is long."
    }
    FormHeader {
        title: "Narrow, with actions"
        Layout.preferredWidth: 320
        maximumWidth: 400
        actions: [
            Tavinoro.Action { text: "Add"; icon.name: "list-add" }
        ]
        trailing: QQC2.Label {
            text: "trailing"
        }
    }
    FormCard {
        Layout.fillWidth: false
        Layout.preferredWidth: 320
        maximumWidth: 400

        FormTextDelegate {
            text: "Edge to edge"
        }
    }
    FormCard {
        padding: 12

        FormTextDelegate {
            text: "With padding inside the card"
        }
    }
}
