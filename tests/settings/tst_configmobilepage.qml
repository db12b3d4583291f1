import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard as FormCard
import org.ovo.velmora.settings
import org.ovo.velmora.settings.private as SettingsPrivate

Item {
    id: root

    // Handed over as a list property: a JavaScript array given to createObject() for a list of
    // a QML type arrives as nulls in Qt 6.4.
    property list<ConfigurationModule> modules

    Component {
        id: pageComponent

        Tavinoro.Page {}
    }

    Component {
        id: moduleComponent

        ConfigurationModule {
            page: () => pageComponent
        }
    }

    Component {
        id: mobilePage

        SettingsPrivate.ConfigMobilePage {}
    }

    Tavinoro.ApplicationWindow {
        id: mainWindow

        width: 400
        height: 700
        visible: true

        TestCase {
            name: "ConfigMobilePage"
            when: windowShown

            function init() {
                Tavinoro.Units.longDuration = 0
                Tavinoro.Units.shortDuration = 0
                Tavinoro.Settings.isMobile = true
            }

            function cleanup() {
                mainWindow.pageStack.layers.clear()
                Tavinoro.Settings.reset()
                Tavinoro.Units.reset()
            }

            function module(moduleId, text, properties) {
                return createTemporaryObject(moduleComponent, root, Object.assign({ moduleId: moduleId, text: text }, properties ?? {}))
            }

            function descendants(item, accept, found) {
                found = found || []
                for (const child of Array.from(item.children)) {
                    if (accept(child))
                        found.push(child)
                    descendants(child, accept, found)
                }
                return found
            }

            function visibleOf(page, type) {
                return descendants(page, item => item instanceof type && item.visible)
                    .sort((a, b) => a.mapToItem(page, 0, 0).y - b.mapToItem(page, 0, 0).y)
            }

            function headerTitles(page) {
                return visibleOf(page, FormCard.FormHeader).map(header => header.title)
            }

            // The module rows: the form rows with a text, the search row has none.
            function rowTexts(page) {
                return visibleOf(page, FormCard.AbstractFormDelegate).filter(row => row.text !== "").map(row => row.text)
            }

            function openPage(modules, defaultModule) {
                root.modules = modules
                const page = mainWindow.pageStack.layers.push(mobilePage, {
                    modules: root.modules,
                    defaultModule: defaultModule ?? "",
                    window: mainWindow
                })
                verify(page)
                tryCompare(mainWindow.pageStack.layers, "busy", false)
                return page
            }

            function test_groupsInTheOrderCategoriesComeIn() {
                const page = openPage([
                    module("a", "Alpha"),
                    module("b", "Beta", { category: "Accounts" }),
                    module("c", "Gamma"),
                    module("d", "Delta", { category: "Backup" }),
                ])
                compare(page.title, "Settings")
                compare(headerTitles(page), ["Settings", "Accounts", "Backup"])
                compare(rowTexts(page), ["Alpha", "Gamma", "Beta", "Delta"])
                // One separator, between the two rows of the main group.
                compare(visibleOf(page, FormCard.FormDelegateSeparator).length, 1)
            }

            function test_filter() {
                const page = openPage([module("a", "Alpha"), module("b", "Beta", { category: "Other" }), module("c", "Gamma")])
                const field = descendants(page, item => item instanceof Tavinoro.SearchField)[0]
                verify(field.autoAccept)
                field.text = "ET"
                compare(headerTitles(page), ["Other"])
                compare(rowTexts(page), ["Beta"])
                field.text = "nothing like it"
                compare(headerTitles(page), [])
                field.text = ""
                // Laid out on the next polish.
                tryVerify(() => rowTexts(page).join() === "Alpha,Gamma,Beta")
                compare(headerTitles(page), ["Settings", "Other"])
            }

            // A row shows its module's page over the window's pages, the same page each time.
            function test_rowOpensTheModulesPage() {
                const page = openPage([module("a", "Alpha")])
                const row = visibleOf(page, FormCard.AbstractFormDelegate).find(row => row.text === "Alpha")
                mouseClick(row)
                compare(mainWindow.pageStack.layers.depth, 3)
                const shown = mainWindow.pageStack.layers.currentItem
                compare(shown.title, "Alpha")
                tryCompare(mainWindow.pageStack.layers, "busy", false)
                mainWindow.pageStack.layers.pop()
                verify(shown.parent !== null)
                mouseClick(row)
                compare(mainWindow.pageStack.layers.currentItem, shown)
            }

            function test_noPageWithoutADefault() {
                openPage([module("a", "Alpha")])
                compare(mainWindow.pageStack.layers.depth, 2)
            }

            // Shown at once, once the page is in; also a module that is not listed.
            function test_defaultModule() {
                const page = openPage([module("a", "Alpha"), module("b", "Beta", { visible: false })], "b")
                compare(rowTexts(page), ["Alpha"])
                tryCompare(mainWindow.pageStack.layers, "depth", 3)
                compare(mainWindow.pageStack.layers.currentItem.title, "Beta")
                verify(page.initDone)
                // Handled once only.
                mainWindow.pageStack.layers.pop()
                mainWindow.pageStack.layers.push(pageComponent)
                tryCompare(mainWindow.pageStack.layers, "busy", false)
                compare(mainWindow.pageStack.layers.currentItem.title, "")
            }
        }
    }
}
