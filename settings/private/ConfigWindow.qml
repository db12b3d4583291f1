import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates
import "modulepages.js" as ModulePages

// The desktop form of a ConfigurationView: a window with the list of modules in a drawer
// that stays open, beside the page of the module chosen. Each module's page is made the
// first time it is chosen and kept while the window lives.
Tavinoro.ApplicationWindow {
    id: root

    // The moduleId shown first; '' (or one that no module has) for the first module.
    required property string defaultModule
    // ConfigurationModules. Not by that type: its module imports this one, and modules import
    // each other in one direction only.
    required property list<QtObject> modules
    // Pages made so far, by moduleId; without a prototype, so that any id is just a key.
    property var pageCache: Object.create(null)

    // The module's page, made on first use; null, with a console error, when it cannot be
    // made. A failure is not kept: the next request tries again.
    function pageForModule(module: var): var {
        return ModulePages.pageFor(pageCache, module, root, component => "Unable to create component for moduleId: \""
                                   + module.moduleId + "\". Error: " + component.errorString())
    }

    function getModuleByName(moduleId: string): var {
        return ModulePages.moduleById(modules, moduleId)
    }

    visible: true
    pageStack.columnWidth: Tavinoro.Units.gridUnit * 13
    pageStack.popHiddenPages: true
    pageStack.globalToolBar.style: Tavinoro.ApplicationHeaderStyle.ToolBar
    pageStack.globalToolBar.showNavigationButtons: pageStack.depth > 1 ? Tavinoro.ApplicationHeaderStyle.ShowBackButton
                                                                       : Tavinoro.ApplicationHeaderStyle.NoNavigationButtons

    Shortcut {
        sequence: "Escape"
        onActivated: root.close()
    }

    globalDrawer: Tavinoro.OverlayDrawer {
        edge: Application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge
        modal: false
        drawerOpen: true
        width: Tavinoro.Units.gridUnit * 13
        Tavinoro.OverlayZStacking.layer: Tavinoro.OverlayZStacking.Drawer
        z: Tavinoro.OverlayZStacking.z
        Tavinoro.Theme.colorSet: Tavinoro.Theme.View
        Tavinoro.Theme.inherit: false
        leftPadding: 0
        rightPadding: 0
        topPadding: 0
        bottomPadding: 0

        contentItem: ColumnLayout {
            // A popup does not inherit the window's direction.
            LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
            LayoutMirroring.childrenInherit: true
            spacing: 0

            QQC2.ToolBar {
                Layout.fillWidth: true
                Layout.preferredHeight: root.pageStack.globalToolBar.preferredHeight
                padding: 3
                visible: !Tavinoro.Settings.isMobile

                contentItem: Tavinoro.SearchField {
                    onTextChanged: root.__filterText = text.toLowerCase()
                }
            }

            QQC2.ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true

                ListView {
                    property string filterText: root.__filterText
                    property bool initDone: false
                    readonly property var __shownModules: ModulePages.shownModules(root.modules, filterText)

                    // Follows the shown module through filtering, wherever hidden modules put
                    // it; -1 while it is not listed.
                    currentIndex: __shownModules.indexOf(root.__currentModule)
                    model: __shownModules

                    delegate: Delegates.RoundedItemDelegate {
                        required property var modelData

                        text: modelData.text
                        icon.name: modelData.icon.name
                        icon.source: modelData.icon.source
                        checked: modelData === root.__currentModule // qmllint disable unqualified
                        highlighted: checked
                        onClicked: root.__choose(modelData) // qmllint disable unqualified
                    }

                    onWidthChanged: {
                        if (initDone)
                            return
                        initDone = true
                        root.__showFirst()
                    }
                }
            }
        }
    }

    // The module whose page is shown.
    property var __currentModule: null
    property string __filterText: ""

    function __showFirst() {
        const chosen = getModuleByName(defaultModule)
        const shown = chosen ?? (modules.length > 0 ? modules[0] : null)
        if (!shown || !pageStack.push(pageForModule(shown)))
            return
        __currentModule = shown
        if (!chosen)
            __giveTitle(shown.text)
    }

    // A row's click; a module whose page cannot be made does not become current.
    function __choose(module: var) {
        const page = pageForModule(module)
        if (module === __currentModule)
            return
        if (!pageStack.replace(page))
            return
        __currentModule = module
        __giveTitle(module.text)
    }

    // A page without a title of its own takes its module's text.
    function __giveTitle(text: string) {
        const page = pageStack.currentItem as Tavinoro.Page
        if (page && page.title === "")
            page.title = text
    }
}
