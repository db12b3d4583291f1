import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.statefulapp
import org.ovo.config as Config
import org.ovo.coreaddons as CoreAddons
import org.ovo.velmora.statefulapp.private as Private

// A main window that keeps its state across runs under windowName, and answers its
// application's standard actions: the command bar, the shortcuts editor, the About pages.
Tavinoro.ApplicationWindow {
    id: root

    // Unique among the application's windows: the configuration group of its state.
    property alias windowName: windowStateSaver.configGroupName
    property AbstractTavinoroApplication application: Private.DefaultTavinoroApplication // qmllint disable type

    // Shows `typeName` of the module `uri` as a dialog layer of the usual size.
    function __pushDialog(uri: string, typeName: string, properties: var, title: string): var {
        return pageStack.pushDialogLayer(Private.Helper.createComponent(uri, typeName), properties, {
            width: Tavinoro.Units.gridUnit * 30,
            height: Tavinoro.Units.gridUnit * 30,
            title: title
        })
    }

    // An About page of the form-card module; Escape in it closes it.
    function __pushAboutPage(uri: string, typeName: string, title: string) {
        const page = __pushDialog(uri, typeName, { width: root.width }, title)
        if (page)
            page.Keys.escapePressed.connect(() => page.closeDialog())
    }

    Config.WindowStateSaver {
        id: windowStateSaver
    }

    Connections {
        target: root.application

        function onOpenYCommandBarAction() {
            if (ycommandbarLoader.active)
                return
            // By file, made when first asked for: the window starts without compiling it.
            ycommandbarLoader.setSource("qrc:/qt/qml/org/ovo/velmora/statefulapp/private/YQuickCommandBarPage.qml", {
                application: root.application,
                parent: root.overlay
            })
            ycommandbarLoader.active = true
        }

        function onShortcutsEditorAction() {
            root.__pushDialog("org.ovo.velmora.statefulapp.private", "ShortcutsEditor", {
                width: root.width,
                model: root.application.shortcutsModel
            }, i18ndc("vel-mora6", "@title:window", "Shortcuts")) // qmllint disable unqualified
        }

        function onOpenAboutPage() {
            root.__pushAboutPage("org.ovo.velmora.formcard", "AboutPage",
                                 i18ndc("vel-mora6", "@title:window", "About %1", CoreAddons.AboutData.displayName)) // qmllint disable unqualified
        }

        function onOpenAboutOvoPage() {
            root.__pushAboutPage("org.ovo.velmora.formcard", "AboutOvoPage", i18ndc("vel-mora6", "@title:window", "About Ovo")) // qmllint disable unqualified
        }
    }

    Loader {
        id: ycommandbarLoader

        active: false
        onLoaded: (item as Private.YQuickCommandBarPage)?.open()
    }

    // Declared rather than connected in code, so that it goes with the window: a bar closing
    // while the window is torn down reaches no loader that is gone.
    Connections {
        target: ycommandbarLoader.item as Private.YQuickCommandBarPage
        function onClosed() {
            ycommandbarLoader.active = false
        }
    }
}
