import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.settings

// Settings as an older application writes them: the row is the file's root, whose page row
// and page pool the actions find by name.
CategorizedSettings {
    actions: [
        SettingAction {
            actionName: "general"
            text: "General"
            page: "SettingsPage.qml"
        },
        SettingAction {
            actionName: "hidden"
            text: "Hidden"
            visible: false
            page: "SettingsPage.qml"
        },
        SettingAction {
            actionName: "network"
            text: "Network"
            page: "TitledSettingsPage.qml"
        }
    ]
}
