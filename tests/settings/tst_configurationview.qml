import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.settings
import org.ovo.velmora.settings.private as SettingsPrivate
import org.ovo.velmora.statefulapp.private as StatefulPrivate
import VelmoraStatefulTestSupport

Item {
    id: root

    Component {
        id: pageComponent

        Tavinoro.Page {}
    }

    TestApplication {
        id: application
    }

    Tavinoro.ApplicationWindow {
        id: mainWindow

        width: 800
        height: 600
        visible: true

        ConfigurationView {
            id: view

            window: mainWindow
            modules: [
                ConfigurationModule {
                    moduleId: "general"
                    text: "General"
                    page: () => pageComponent
                },
                ConfigurationModule {
                    moduleId: "hidden"
                    text: "Hidden"
                    visible: false
                    page: () => pageComponent
                },
                ShortcutsConfigurationModule {
                    id: shortcutsModule

                    application: application
                },
                SpellcheckingConfigurationModule {
                    id: spellcheckingModule
                }
            ]
        }

        TestCase {
            name: "ConfigurationView"
            when: windowShown

            function init() {
                Tavinoro.Units.longDuration = 0
                Tavinoro.Units.shortDuration = 0
                Tavinoro.Settings.isMobile = false
            }

            function cleanup() {
                if (view.configViewItem instanceof SettingsPrivate.ConfigWindow) {
                    view.configViewItem.close()
                } else if (view.configViewItem) {
                    tryCompare(mainWindow.pageStack.layers, "busy", false)
                    while (view.configViewItem)
                        mainWindow.pageStack.goBack()
                }
                tryCompare(view, "configViewItem", null)
                application.configurationView = null
                Tavinoro.Settings.reset()
                Tavinoro.Units.reset()
            }

            function whenGone(object) {
                let gone = false
                object.Component.destruction.connect(() => { gone = true })
                return () => gone
            }

            function settingsWindow() {
                const window = view.configViewItem
                verify(window instanceof SettingsPrivate.ConfigWindow, "no settings window: " + window)
                tryCompare(window.pageStack, "depth", 1)
                return window
            }

            function test_opensAWindowOnce() {
                view.open()
                const window = settingsWindow()
                const gridUnit = Tavinoro.Units.gridUnit
                compare(window.title, "Settings")
                compare(window.width, gridUnit * 50)
                compare(window.height, gridUnit * 30)
                compare(window.minimumWidth, gridUnit * 50)
                compare(window.minimumHeight, gridUnit * 30)
                verify(window.visible)
                compare(window.modules.length, 4)

                // Again while open: the same window, raised once control returns to the event
                // loop, showing what it showed.
                mainWindow.requestActivate()
                tryVerify(() => mainWindow.active && !window.active)
                view.open("hidden")
                compare(view.configViewItem, window)
                verify(!window.active)
                tryVerify(() => window.active)
                compare(window.pageStack.currentItem.title, "General")
            }

            // A window that was closed is gone with its pages; the next one is new.
            function test_newWindowAfterClosing() {
                view.open()
                const first = settingsWindow()
                const firstPage = first.pageStack.currentItem
                const windowGone = whenGone(first)
                const pageGone = whenGone(firstPage)
                gc()
                compare(view.configViewItem, first)
                first.close()
                compare(view.configViewItem, null)
                tryVerify(windowGone)
                tryVerify(pageGone)
                view.open()
                const second = settingsWindow()
                verify(second !== first)
                compare(second.pageStack.currentItem.title, "General")
            }

            // However it is called without a module, the first module's page shows.
            function test_opensTheFirstModule_data() {
                return [{ tag: "no argument" }, { tag: "empty", moduleId: "" }, { tag: "preferences action", action: true }]
            }

            function test_opensTheFirstModule(data) {
                if (data.action) {
                    application.configurationView = view
                    application.action("options_configure").trigger()
                    // Queued, on the next turn.
                    compare(view.configViewItem, null)
                    tryVerify(() => view.configViewItem !== null)
                } else if (data.moduleId === undefined) {
                    view.open()
                } else {
                    view.open(data.moduleId)
                }
                compare(settingsWindow().pageStack.currentItem.title, "General")
            }

            function test_hiddenModuleOpensByItsId() {
                view.open("hidden")
                const window = settingsWindow()
                compare(window.pageStack.currentItem.title, "Hidden")
            }

            function test_shortcutsModule() {
                verify(shortcutsModule.visible)
                compare(shortcutsModule.icon.name, "input-keyboard-symbolic")
                compare(shortcutsModule.text, "Keyboard Shortcuts")
                view.open("shortcuts")
                const editor = settingsWindow().pageStack.currentItem
                verify(editor instanceof StatefulPrivate.ShortcutsEditor)
                compare(editor.model, application.shortcutsModel)
                // Its own title stays.
                compare(editor.title, "Shortcuts")
                Tavinoro.Settings.isMobile = true
                verify(!shortcutsModule.visible)
            }

            function test_spellcheckingShownWith_data() {
                return [
                    { tag: "android, desktop style", os: "android", style: "org.ovo.desktop", shown: false },
                    { tag: "android, calvan", os: "android", style: "calvan", shown: false },
                    { tag: "linux, desktop style", os: "linux", style: "org.ovo.desktop", shown: true },
                    { tag: "linux, calvan", os: "linux", style: "calvan", shown: true },
                    { tag: "linux, org.ovo.calvan", os: "linux", style: "org.ovo.calvan", shown: false },
                    { tag: "linux, another case", os: "linux", style: "Calvan", shown: false },
                    { tag: "windows, desktop style", os: "windows", style: "org.ovo.desktop", shown: true },
                ]
            }

            function test_spellcheckingShownWith(data) {
                compare(spellcheckingModule.__isShown(data.os, data.style), data.shown)
            }

            function test_spellcheckingModule() {
                compare(spellcheckingModule.moduleId, "spellchecking")
                compare(spellcheckingModule.text, "Spell Checking")
                compare(spellcheckingModule.icon.name, "tools-check-spelling")
                // Here the style is Basic.
                compare(SettingsPrivate.Helper.styleName, "Basic")
                verify(!spellcheckingModule.visible)
                const component = spellcheckingModule.page()
                compare(component.status, Component.Error)
                verify(component.errorString().indexOf("VirelleConfigPage is not a type") >= 0, component.errorString())
            }

            function test_opensAPageOnce() {
                Tavinoro.Settings.isMobile = true
                view.open()
                const page = view.configViewItem
                verify(page instanceof SettingsPrivate.ConfigMobilePage)
                compare(page.title, "Settings")
                compare(page.window, mainWindow)
                compare(page.modules.length, 4)
                compare(mainWindow.pageStack.layers.currentItem, page)
                tryCompare(mainWindow.pageStack.layers, "busy", false)
                // Only the list: no module's page on top of it.
                compare(mainWindow.pageStack.layers.depth, 2)
                view.open("general")
                compare(view.configViewItem, page)
                compare(mainWindow.pageStack.layers.depth, 2)
            }

            function test_pageOpensItsDefaultModule() {
                Tavinoro.Settings.isMobile = true
                view.open("general")
                tryCompare(mainWindow.pageStack.layers, "depth", 3)
                compare(mainWindow.pageStack.layers.currentItem.title, "General")
            }

            function test_backClosesThePage() {
                Tavinoro.Settings.isMobile = true
                view.open()
                const page = view.configViewItem
                const gone = whenGone(page)
                tryCompare(mainWindow.pageStack.layers, "busy", false)
                mainWindow.pageStack.goBack()
                compare(view.configViewItem, null)
                compare(mainWindow.pageStack.layers.depth, 1)
                tryVerify(gone)
                view.open()
                verify(view.configViewItem instanceof SettingsPrivate.ConfigMobilePage)
            }
        }
    }
}
