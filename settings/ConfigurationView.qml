import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.settings
import org.ovo.velmora.statefulapp as Stateful

// An application's settings as a list of configuration modules, opened with one call: on a
// desktop in a window of its own, beside the list of modules; on a phone as a page over the
// main window's pages, the modules grouped by category.
QtObject {
    id: root

    property string title: i18ndc("vel-mora6", "@title:window", "Settings") // qmllint disable unqualified
    // In the order they are listed.
    property list<ConfigurationModule> modules
    // The main window, whose page layers show the settings on a phone.
    property Tavinoro.ApplicationWindow window
    // The settings window or page while it is open.
    property QtObject configViewItem: null

    // Shows the module whose moduleId is `defaultModule` first, or the first module (on a
    // phone: just the list). While open, only raises the window. Untyped on purpose: the
    // application object calls it by name with an empty QVariant.
    function open(defaultModule = '') {
        if (configViewItem) {
            const item = __untyped(configViewItem)
            if (typeof item.requestActivate === "function")
                Qt.callLater(item.requestActivate) // qmllint disable type
            return
        }
        const moduleId = defaultModule ?? ""
        if (Tavinoro.Settings.isMobile)
            __openPage(moduleId)
        else
            __openWindow(moduleId)
    }

    function __untyped(object: QtObject): var {
        return object
    }

    function __component(typeName: string): var {
        const component = Stateful.Helper.createComponent("org.ovo.velmora.settings.private", typeName)
        if (component.status === Component.Error) {
            console.error(component.errorString())
            return null
        }
        return component
    }

    function __openPage(moduleId: string) {
        const component = __component("ConfigMobilePage")
        if (!component)
            return
        if (!window) {
            console.error("ConfigurationView: no window to show the settings in")
            return
        }
        const page = window.pageStack.layers.push(component, {
            defaultModule: moduleId,
            modules: root.modules,
            title: root.title,
            window: root.window
        })
        if (!page)
            return
        configViewItem = page
        page.backRequested.connect(() => {
            page.destroy()
            root.configViewItem = null
        })
    }

    function __openWindow(moduleId: string) {
        const component = __component("ConfigWindow")
        if (!component)
            return
        const gridUnit = Tavinoro.Units.gridUnit
        const configWindow = component.createObject(null, {
            defaultModule: moduleId,
            modules: root.modules,
            width: gridUnit * 50,
            height: gridUnit * 30,
            minimumWidth: gridUnit * 50,
            minimumHeight: gridUnit * 30,
            title: root.title
        })
        if (!configWindow) {
            console.error("ConfigurationView: the settings window cannot be made:", component.errorString())
            return
        }
        configViewItem = configWindow
        configWindow.closing.connect(() => {
            configWindow.destroy()
            root.configViewItem = null
        })
    }
}
