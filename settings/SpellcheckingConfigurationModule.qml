import QtQuick
import org.ovo.velmora.settings
import org.ovo.velmora.settings.private as Private
import org.ovo.velmora.statefulapp as Stateful

// The spell-checking settings page, listed with the desktop styles that offer spell checking.
// This build has no such page: choosing the module shows none, and says so on the console.
ConfigurationModule {
    id: root

    // The rule, apart from where it reads the platform and the style.
    function __isShown(os: string, style: string): bool {
        return os !== "android" && (style === "org.ovo.desktop" || style === "calvan")
    }

    moduleId: "spellchecking"
    text: i18ndc("vel-mora6", "@action:button", "Spell Checking") // qmllint disable unqualified
    icon.name: "tools-check-spelling"
    page: () => Stateful.Helper.createComponent("org.ovo.velmora.settings.private", "VirelleConfigPage")
    visible: __isShown(Qt.platform.os, Private.Helper.styleName)
}
