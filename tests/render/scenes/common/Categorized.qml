import QtQuick
import org.ovo.velmora.settings

// The older settings as an application writes them: the row is the file's root, whose page
// row and page pool the actions find by name.
CategorizedSettings {
    defaultPage: "network"
    actions: [
        SettingAction {
            actionName: "general"
            text: "General"
            icon.name: "preferences-system"
            page: "CategorizedPage.qml"
        },
        SettingAction {
            actionName: "network"
            // A page of its own: the pool keeps one page per file.
            text: "Network"
            icon.name: "network-wired"
            page: "NetworkPage.qml"
        }
    ]
}
