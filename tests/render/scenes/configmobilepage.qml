import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.settings
import org.ovo.velmora.settings.private as SettingsPrivate
import "common"

// The phone form of a configuration view: its search row, the main group of two modules and a
// group of its own for a category.
Scene {
    width: 360
    height: 420
    forms: ["mobile"]

    // Handed over as a list property, as the view hands them.
    property list<ConfigurationModule> settingsModules: [
        ConfigurationModule {
            moduleId: "general"
            text: "General"
            icon.name: "preferences-system"
            page: () => null
        },
        ConfigurationModule {
            moduleId: "backup"
            text: "Backup"
            category: "Storage"
            icon.name: "document-save"
            page: () => null
        },
        ConfigurationModule {
            moduleId: "accounts"
            text: "Accounts with a name long enough to be cut short"
            icon.name: "system-users"
            page: () => null
        }
    ]

    SettingsPrivate.ConfigMobilePage {
        Layout.fillWidth: true
        Layout.preferredHeight: 396
        defaultModule: ""
        modules: parent ? parent.parent.settingsModules : []
        window: applicationWindow() // qmllint disable unqualified
    }
}
