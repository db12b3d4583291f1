import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.gallery
import org.ovo.velmora.statefulapp.private

GalleryPage {
    id: root

    title: "Application framework"
    scenes: ["command-bar", "shortcuts", "settings"]

    // The settings open in a window of their own on a desktop: that window is the scene.
    function showScene(name) {
        const window = applicationWindow() // qmllint disable unqualified
        if (name === "") {
            for (const dialog of Array.from(window.overlay.children))
                dialog.visible = false
            if (window.configuration.configViewItem instanceof Window)
                window.configuration.configViewItem.close()
            else
                window.pageStack.layers.clear()
            window.configuration.configViewItem = null
            return null
        }
        if (name === "settings") {
            // At once: the preferences action opens the view on the next turn.
            window.configuration.open()
            return window.configuration.configViewItem
        }
        GalleryApplication.action(name === "command-bar" ? "open_ycommand_bar" : "options_configure_keybinding").trigger()
        return null
    }

    QQC2.Label {
        Layout.fillWidth: true
        text: "The standard actions of an application: found by name in the command bar, their shortcuts edited by pressing keys, its settings in a window of their own on a desktop and a page on a phone"
        wrapMode: Text.WordWrap
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.smallSpacing

        Repeater {
            model: [
                { text: "Command bar…", action: "open_ycommand_bar" },
                { text: "Shortcuts…", action: "options_configure_keybinding" },
                { text: "Settings…", action: "options_configure" },
                { text: "About…", action: "open_about_page" },
            ]

            delegate: QQC2.Button {
                required property var modelData

                text: modelData.text
                onClicked: GalleryApplication.action(modelData.action).trigger()
            }
        }
    }

    QQC2.Label {
        text: "The shortcuts editor as a settings page shows it"
    }

    Tavinoro.ActionToolBar {
        Layout.fillWidth: true
        alignment: Qt.AlignRight
        actions: inlineEditor.actions
    }

    QQC2.Frame {
        Layout.fillWidth: true
        Layout.preferredHeight: Tavinoro.Units.gridUnit * 16
        padding: 0

        ShortcutsEditor {
            id: inlineEditor

            anchors.fill: parent
            model: GalleryApplication.shortcutsModel
        }
    }
}
