import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.settings
import org.ovo.velmora.statefulapp as Stateful

// The application's keyboard shortcuts, in the shortcuts editor; desktop only.
ConfigurationModule {
    id: root

    required property Stateful.AbstractTavinoroApplication application

    moduleId: "shortcuts"
    text: i18ndc("vel-mora6", "@action:button", "Keyboard Shortcuts") // qmllint disable unqualified
    icon.name: "input-keyboard-symbolic"
    page: () => Stateful.Helper.createComponent("org.ovo.velmora.statefulapp.private", "ShortcutsEditor")
    visible: !Tavinoro.Settings.isMobile
    initialProperties: () => ({ model: root.application.shortcutsModel })
}
