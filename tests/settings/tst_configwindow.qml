import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates
import org.ovo.velmora.settings
import org.ovo.velmora.settings.private as SettingsPrivate

Item {
    id: root

    // Handed over as a list property: a JavaScript array given to createObject() for a list of
    // a QML type arrives as nulls in Qt 6.4.
    property list<ConfigurationModule> modules

    Component {
        id: pageComponent

        Tavinoro.Page {
            property int visits: 0
        }
    }

    Component {
        id: titledPage

        Tavinoro.Page {
            title: "Own title"
        }
    }

    Component {
        id: windowComponent

        SettingsPrivate.ConfigWindow {
            defaultModule: ""
        }
    }

    Component {
        id: moduleComponent

        ConfigurationModule {
            page: () => pageComponent
        }
    }

    TestCase {
        name: "ConfigWindow"
        when: windowShown

        function init() {
            Tavinoro.Units.longDuration = 0
            Tavinoro.Units.shortDuration = 0
        }

        // The windows go before their modules, which are temporary objects too.
        property var windows: []

        function cleanup() {
            for (const window of windows) {
                if (window) {
                    let gone = false
                    window.Component.destruction.connect(() => { gone = true })
                    window.destroy()
                    tryVerify(() => gone)
                }
            }
            windows = []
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

        function rows(window) {
            return descendants(window.globalDrawer.contentItem, item => item instanceof Delegates.RoundedItemDelegate && item.visible)
                .sort((a, b) => a.y - b.y)
        }

        function rowTexts(window) {
            return rows(window).map(row => row.text)
        }

        function checkedTexts(window) {
            return rows(window).filter(row => row.checked).map(row => row.text)
        }

        function searchField(window) {
            return descendants(window.globalDrawer.contentItem, item => item instanceof Tavinoro.SearchField)[0]
        }

        function makeWindow(modules, defaultModule) {
            root.modules = modules
            const window = windowComponent.createObject(root, { modules: root.modules, defaultModule: defaultModule ?? "" })
            verify(window)
            windows.push(window)
            tryCompare(window.pageStack, "depth", 1)
            // The list lays its rows out when the window is polished.
            const listed = modules.filter(module => module.visible).length
            tryVerify(() => rows(window).length === listed)
            return window
        }

        function threeModules() {
            return [module("a", "Alpha"), module("b", "Beta"), module("c", "Gamma")]
        }

        function test_drawerBesideThePages() {
            const window = makeWindow(threeModules())
            const drawer = window.globalDrawer
            verify(drawer instanceof Tavinoro.OverlayDrawer)
            verify(!drawer.modal)
            verify(drawer.drawerOpen)
            compare(drawer.width, Tavinoro.Units.gridUnit * 13)
            compare(drawer.edge, Qt.application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge)
            tryCompare(drawer, "position", 1)
            compare(window.pageStack.width, window.width - drawer.width)
            compare(window.pageStack.columnWidth, Tavinoro.Units.gridUnit * 13)
            verify(window.pageStack.popHiddenPages)
            compare(window.pageStack.globalToolBar.showNavigationButtons, Tavinoro.ApplicationHeaderStyle.NoNavigationButtons)
            window.pageStack.push(pageComponent)
            compare(window.pageStack.globalToolBar.showNavigationButtons, Tavinoro.ApplicationHeaderStyle.ShowBackButton)
        }

        function test_firstModuleWithoutADefault() {
            const window = makeWindow(threeModules())
            compare(rowTexts(window), ["Alpha", "Beta", "Gamma"])
            compare(window.pageStack.currentItem.title, "Alpha")
            compare(checkedTexts(window), ["Alpha"])
        }

        // Not listed, yet shown when named first.
        function test_hiddenModuleByItsId() {
            const modules = [module("a", "Alpha"), module("b", "Beta", { visible: false }), module("c", "Gamma")]
            const window = makeWindow(modules, "b")
            compare(rowTexts(window), ["Alpha", "Gamma"])
            compare(window.pageStack.currentItem.title, "Beta")
            compare(checkedTexts(window), [])
        }

        // The highlight stays on the module whose page is shown, wherever hidden modules put it.
        function test_highlightFollowsTheShownModule() {
            const modules = [module("a", "Alpha", { visible: false }), module("b", "Beta"), module("c", "Gamma")]
            const window = makeWindow(modules, "c")
            compare(checkedTexts(window), ["Gamma"])
            const list = rows(window)[0].ListView.view
            compare(list.currentIndex, 1)
        }

        function test_filter() {
            const window = makeWindow(threeModules())
            const field = searchField(window)
            field.text = "MM"
            tryVerify(() => rows(window).length === 1)
            compare(rowTexts(window), ["Gamma"])
            field.text = "zzz"
            tryVerify(() => rows(window).length === 0)
            field.text = ""
            tryVerify(() => rows(window).length === 3)
            compare(rowTexts(window), ["Alpha", "Beta", "Gamma"])
            compare(checkedTexts(window), ["Alpha"])
        }

        // The shown module again: nothing; another: in place of the shown page; the first
        // again: the same page, in the state it was left in.
        function test_rowsReplaceThePage() {
            const window = makeWindow(threeModules())
            const first = window.pageStack.currentItem
            first.visits = 3
            mouseClick(rows(window)[0])
            compare(window.pageStack.currentItem, first)
            compare(window.pageStack.depth, 1)
            mouseClick(rows(window)[1])
            compare(window.pageStack.depth, 1)
            compare(window.pageStack.currentItem.title, "Beta")
            compare(checkedTexts(window), ["Beta"])
            mouseClick(rows(window)[0])
            compare(window.pageStack.currentItem, first)
            compare(first.visits, 3)
            compare(Object.keys(window.pageCache).sort(), ["a", "b"])
        }

        function test_pageKeepsItsOwnTitle() {
            const modules = [module("a", "Alpha"), module("own", "Module text", { page: () => titledPage })]
            const window = makeWindow(modules, "own")
            compare(window.pageStack.currentItem.title, "Own title")
            mouseClick(rows(window)[0])
            compare(window.pageStack.currentItem.title, "Alpha")
        }

        // Ids that an object's prototype has are plain keys of the cache.
        function test_anyIdIsAKey() {
            const modules = [module("constructor", "Constructor"), module("toString", "To string")]
            const window = makeWindow(modules)
            compare(window.pageStack.currentItem.title, "Constructor")
            mouseClick(rows(window)[1])
            compare(window.pageStack.currentItem.title, "To string")
            compare(window.getModuleByName("toString"), modules[1])
            compare(window.getModuleByName("valueOf"), null)
        }

        function test_pagesAreTheWindows() {
            const window = makeWindow(threeModules())
            const page = window.pageStack.currentItem
            let gone = false
            page.Component.destruction.connect(() => { gone = true })
            window.destroy()
            tryVerify(() => gone)
            windows = []
        }
    }
}
