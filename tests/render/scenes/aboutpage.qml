import QtQuick
import QtQuick.Layouts
import org.ovo.velmora.formcard
import "common"

// An application's About page with every section: header card, description, licences,
// links (not the maker's application: no Donate, no Get Involved), libraries, people.
Scene {
    width: 720
    height: 1000
    forms: ["mobile"]

    AboutPage {
        Layout.fillWidth: true
        Layout.preferredHeight: 976
        aboutData: ({
            displayName: "Notes",
            version: "2.0",
            shortDescription: "Takes notes and keeps them in order",
            copyrightStatement: "\u00a9 2024 The Notes authors",
            otherText: "Notes started as a weekend project and grew into a tool many people use every day.",
            homepage: "https://notes.example.org/",
            bugAddress: "bugs@notes.example.org",
            productName: "notes",
            componentName: "notes",
            desktopFileName: "org.example.notes",
            programIconName: "accessories-text-editor",
            licenses: [{ name: "GPL v3", text: "The GNU General Public License, version 3." }],
            authors: [
                { name: "Ann Author", task: "Maintainer", emailAddress: "ann@example.org", webAddress: "https://ann.example.org/", ocsUsername: "ann" },
                { name: "Bob Builder", task: "Packaging" },
            ],
            credits: [{ name: "Cleo", task: "Icons", webAddress: "https://cleo.example.org/" }],
            translators: [{ name: "Dan", emailAddress: "dan@example.org" }],
        })
    }
}
