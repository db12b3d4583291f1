import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
// The pages build their rows from the form rows' implementation, below both modules.
import org.ovo.velmora.impl as FormCard

Item {
    id: root

    width: 1000
    height: 700

    // A menu of: a plain action, a separator, a framework action with children (one of
    // which has children again), a hidden framework action with children, and a hidden
    // framework action.
    Component {
        id: menuComponent
        ConvergentContextMenu {
            property alias plain: plain
            property alias separator: separator
            property alias parentAction: parentAction
            property alias childAction: childAction
            property alias grandParent: grandParent
            property alias grandChild: grandChild
            property alias hiddenParent: hiddenParent
            property alias hidden: hidden

            QQC2.Action {
                id: plain
                text: "Plain"
            }
            Tavinoro.Action {
                id: separator
                separator: true
            }
            Tavinoro.Action {
                id: parentAction
                text: "More"
                icon.name: "view-more"
                Tavinoro.Action {
                    id: childAction
                    text: "Child"
                }
                Tavinoro.Action {
                    id: grandParent
                    text: "Deeper"
                    Tavinoro.Action {
                        id: grandChild
                        text: "Deepest"
                    }
                }
            }
            Tavinoro.Action {
                id: hiddenParent
                text: "Hidden parent"
                visible: false
                Tavinoro.Action {
                    text: "Under a hidden parent"
                }
            }
            Tavinoro.Action {
                id: hidden
                text: "Hidden"
                visible: false
            }
        }
    }

    Component {
        id: checkableMenu
        ConvergentContextMenu {
            property alias first: first
            property alias second: second
            property alias exclusive: exclusive
            QQC2.Action {
                id: first
                text: "First"
                checkable: true
            }
            QQC2.Action {
                id: second
                text: "Second"
                checkable: true
            }
            Tavinoro.Action {
                id: exclusive
                text: "Exclusive"
                checkable: true
                autoExclusive: true
            }
        }
    }

    Component {
        id: specialMenu
        ConvergentContextMenu {
            property alias loaded: loaded
            property alias separatorWithChildren: separatorWithChildren
            property alias loadedWithChildren: loadedWithChildren
            Tavinoro.Action {
                id: loaded
                text: "Loaded"
                displayComponent: Rectangle {
                    objectName: "loaded"
                    implicitWidth: 40
                    implicitHeight: 20
                }
            }
            Tavinoro.Action {
                id: separatorWithChildren
                separator: true
                Tavinoro.Action {
                    text: "Under a separator"
                }
            }
            Tavinoro.Action {
                id: loadedWithChildren
                text: "Loaded with children"
                displayComponent: Rectangle {
                    implicitWidth: 40
                    implicitHeight: 20
                }
                Tavinoro.Action {
                    text: "Under a loaded one"
                }
            }
            Tavinoro.Action {
                text: "With a tooltip"
                tooltip: "Explains it"
            }
            Tavinoro.Action {
                text: ""
                Tavinoro.Action {
                    text: "Under an empty title"
                }
            }
        }
    }

    Component {
        id: actionComponent
        QQC2.Action {}
    }

    Component {
        id: headerComponent
        QQC2.Label {
            text: "Header"
        }
    }

    Component {
        id: hostComponent
        Item {
            x: 50
            y: 60
            width: 400
            height: 500
        }
    }

    Component {
        id: plainMenu
        QQC2.Menu {
            QQC2.MenuItem {
                text: "Reference"
            }
        }
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "closed"
        }
    }

    TestCase {
        name: "ConvergentContextMenu"
        when: windowShown

        function init() {
            Tavinoro.Units.gridUnit = 18
            Tavinoro.Units.toolTipDelay = 0
        }

        function cleanup() {
            mouseMove(root, root.width - 1, root.height - 1)
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
        }

        function makeMenu(component, properties) {
            return createTemporaryObject(component || menuComponent, root, properties || {})
        }

        function spyOn(menu) {
            return createTemporaryObject(spyComponent, root, { target: menu })
        }

        function openDesktop(menu, parent, position) {
            menu.displayMode = ConvergentContextMenu.ContextMenu
            menu.popup(parent, position)
            const desktop = menu._desktopMenuItem
            tryCompare(desktop, "opened", true)
            settleMenu(desktop)
            return desktop
        }

        // Entries come once the menu shows, and its view lays them out after that: a click
        // before then lands on an entry that moves under it.
        function settleMenu(menu) {
            waitForItemPolished(menu.contentItem)
            wait(100)
        }

        function openPaged(menu, mode, parent) {
            menu.displayMode = mode
            menu.popup(parent)
            const popup = mode === ConvergentContextMenu.BottomDrawer ? menu._mobileMenuItem : menu._dialogMenuItem
            tryCompare(popup, "opened", true)
            waitForItemPolished(popup.contentItem)
            return popup
        }

        function stackOf(popup) {
            return popup instanceof BottomDrawer ? popup.drawerContentItem : popup.contentItem
        }

        function headerColumnOf(popup) {
            return popup instanceof BottomDrawer ? popup.headerContentItem : popup.header.children[0]
        }

        function rowsOf(page) {
            return Array.from(page.contentChildren[0].children)
        }

        // The menu's entries, in order; a sub-menu's entry stands for its sub-menu.
        function entries(menu) {
            const found = []
            for (let i = 0; i < menu.count; ++i)
                found.push(menu.itemAt(i))
            return found
        }

        function test_defaultForm_data() {
            return [
                { tag: "desktop", mobile: false, mode: ConvergentContextMenu.ContextMenu },
                { tag: "phone", mobile: true, mode: ConvergentContextMenu.BottomDrawer },
            ]
        }

        function test_defaultForm(data) {
            Tavinoro.Settings.isMobile = data.mobile
            const menu = makeMenu()
            compare(menu.displayMode, data.mode)
            Tavinoro.Settings.isMobile = !data.mobile
            compare(menu.displayMode, data.mobile ? ConvergentContextMenu.ContextMenu : ConvergentContextMenu.BottomDrawer)
        }

        function test_modeChangeKeepsOpenPopup() {
            const menu = makeMenu()
            const desktop = openDesktop(menu)
            menu.displayMode = ConvergentContextMenu.Dialog
            verify(desktop.opened)
            compare(menu._desktopMenuItem, desktop)
            compare(menu._dialogMenuItem, null)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_desktopEntries() {
            const menu = makeMenu()
            const desktop = openDesktop(menu)
            compare(desktop.parent, menu)
            verify(desktop.modal)
            // The hidden parent's sub-menu is made but not inserted.
            const items = entries(desktop)
            compare(items.length, 4)
            compare(items[0].action, menu.plain)
            verify(items[1] instanceof QQC2.MenuSeparator)
            compare(items[2].subMenu.title, "More")
            compare(items[2].icon.name, "view-more")
            compare(items[2].subMenu.parentAction, menu.parentAction)
            compare(items[2].subMenu.parentItem, items[2])
            compare(items[3].action, menu.hidden)
            verify(!items[3].visible)
            compare(items[3].height, 0)
            verify(items[0].height > 0)
        }

        function test_desktopPosition_data() {
            return [
                { tag: "no parent", parent: false, position: null, atPointer: true },
                { tag: "parent", parent: true, position: null, atPointer: true },
                { tag: "parent and point", parent: true, position: Qt.point(30, 40), atPointer: false },
                { tag: "point without parent", parent: false, position: Qt.point(30, 40), atPointer: true },
            ]
        }

        // At the pointer is where a plain menu with the same parent opens.
        function test_desktopPosition(data) {
            const host = createTemporaryObject(hostComponent, root)
            const menu = makeMenu()
            const desktop = openDesktop(menu, data.parent ? host : null, data.position)
            compare(desktop.parent, data.parent ? host : menu)
            const place = desktop.parent.mapToItem(root, desktop.x, desktop.y)
            if (data.atPointer) {
                const reference = createTemporaryObject(plainMenu, desktop.parent)
                reference.popup()
                tryCompare(reference, "opened", true)
                const expected = reference.parent.mapToItem(root, reference.x, reference.y)
                compare(place.x, expected.x)
                compare(place.y, expected.y)
                reference.close()
            } else {
                compare(place.x, host.x + 30)
                compare(place.y, host.y + 40)
            }
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_closing_data() {
            return [
                { tag: "menu", mode: ConvergentContextMenu.ContextMenu },
                { tag: "drawer", mode: ConvergentContextMenu.BottomDrawer },
                { tag: "dialog", mode: ConvergentContextMenu.Dialog },
            ]
        }

        function test_closing(data) {
            const menu = makeMenu()
            const spy = spyOn(menu)
            menu.displayMode = data.mode
            menu.popup()
            verify(menu.opened)
            const popup = menu._mobileMenuItem ?? menu._dialogMenuItem ?? menu._desktopMenuItem
            verify(popup)
            tryCompare(popup, "opened", true)
            menu.close()
            tryCompare(spy, "count", 1)
            verify(!menu.opened)
            compare(menu._mobileMenuItem, null)
            compare(menu._dialogMenuItem, null)
            compare(menu._desktopMenuItem, null)
            // Destroyed, later: a destroyed object's properties read as undefined.
            tryVerify(() => popup.opened === undefined)
        }

        // A second popup() replaces the pop-up on screen: the first closes, and `opened`
        // and close() follow the second.
        function test_secondPopupReplacesFirst_data() {
            return [
                { tag: "menu, then menu", first: ConvergentContextMenu.ContextMenu, second: ConvergentContextMenu.ContextMenu },
                { tag: "drawer, then drawer", first: ConvergentContextMenu.BottomDrawer, second: ConvergentContextMenu.BottomDrawer },
                { tag: "dialog, then menu", first: ConvergentContextMenu.Dialog, second: ConvergentContextMenu.ContextMenu },
                { tag: "drawer, then dialog", first: ConvergentContextMenu.BottomDrawer, second: ConvergentContextMenu.Dialog },
            ]
        }

        function current(menu) {
            return menu._mobileMenuItem ?? menu._dialogMenuItem ?? menu._desktopMenuItem
        }

        function test_secondPopupReplacesFirst(data) {
            const menu = makeMenu()
            const spy = spyOn(menu)
            menu.displayMode = data.first
            menu.popup()
            const first = current(menu)
            tryCompare(first, "opened", true)
            menu.displayMode = data.second
            menu.popup()
            const second = current(menu)
            verify(second !== first)
            tryCompare(spy, "count", 1)
            tryVerify(() => first.opened === undefined)
            verify(menu.opened)
            compare(current(menu), second)
            tryCompare(second, "opened", true)
            menu.close()
            tryCompare(spy, "count", 2)
            verify(!menu.opened)
            compare(current(menu), null)
        }

        function test_closedHandlerMayOpenAgain() {
            const menu = makeMenu()
            let reopened = false
            menu.closed.connect(() => {
                if (!reopened) {
                    reopened = true
                    menu.popup()
                }
            })
            const first = openDesktop(menu)
            menu.close()
            tryVerify(() => reopened)
            verify(menu.opened)
            const second = menu._desktopMenuItem
            verify(second !== null && second !== first)
            tryCompare(second, "opened", true)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        // Sub-menus open from their entry only, and close with the menu above them.
        function test_subMenuOpensFromItsEntry() {
            const menu = makeMenu()
            const desktop = openDesktop(menu)
            const entry = entries(desktop)[2]
            const subMenu = entry.subMenu
            wait(50)
            verify(!subMenu.visible)
            compare(subMenu.count, 0)
            mouseClick(entry)
            tryCompare(subMenu, "opened", true)
            settleMenu(subMenu)
            // Entries are made while the sub-menu shows.
            compare(subMenu.count, 2)
            const deeper = subMenu.itemAt(1)
            verify(!deeper.subMenu.visible)
            mouseMove(deeper, deeper.width / 2, deeper.height / 2)
            tryCompare(deeper.subMenu, "opened", true)
            const deepest = deeper.subMenu
            desktop.close()
            tryCompare(menu, "opened", false)
            verify(!subMenu.visible)
            verify(!deepest.visible)
        }

        function test_subMenuEntryTriggersAndCloses() {
            const menu = makeMenu()
            const spy = spyOn(menu)
            const triggered = createTemporaryObject(spyComponent, root, { target: menu.childAction, signalName: "triggered" })
            const desktop = openDesktop(menu)
            const entry = entries(desktop)[2]
            mouseClick(entry)
            tryCompare(entry.subMenu, "opened", true)
            settleMenu(entry.subMenu)
            const child = entry.subMenu.itemAt(0)
            mouseClick(child)
            compare(triggered.count, 1)
            tryCompare(spy, "count", 1)
            verify(!menu.opened)
        }

        function test_subMenuOfHiddenAction() {
            const menu = makeMenu()
            const desktop = openDesktop(menu)
            const entry = entries(desktop)[2]
            mouseClick(entry)
            tryCompare(entry.subMenu, "opened", true)
            const subMenu = entry.subMenu
            menu.parentAction.visible = false
            tryCompare(subMenu, "visible", false)
            verify(!entry.visible)
            compare(entry.height, 0)
            menu.parentAction.visible = true
            verify(entry.visible)
            verify(entry.height > 0)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_desktopCheckables() {
            const menu = makeMenu(checkableMenu)
            const desktop = openDesktop(menu)
            const items = entries(desktop)
            verify(!items[0].autoExclusive)
            verify(!items[1].autoExclusive)
            verify(items[2].autoExclusive)
            items[0].toggle()
            verify(menu.first.checked)
            items[1].toggle()
            verify(menu.second.checked)
            verify(menu.first.checked)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_desktopSpecialEntries() {
            const menu = makeMenu(specialMenu)
            const desktop = openDesktop(menu)
            const items = entries(desktop)
            verify(items[0] instanceof Loader)
            compare(items[0].action, menu.loaded)
            compare(items[0].item.objectName, "loaded")
            // Children make a sub-menu on the desktop, whatever else the action says.
            verify(items[1].subMenu)
            verify(items[2].subMenu)
            compare(items[3].QQC2.ToolTip.text, "Explains it")
            mouseMove(items[3], 10, 5)
            tryCompare(items[3].QQC2.ToolTip, "visible", true)
            mouseMove(items[0], 10, 5)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_removedEntriesDisappear_data() {
            return [
                { tag: "menu", mode: ConvergentContextMenu.ContextMenu },
                { tag: "drawer", mode: ConvergentContextMenu.BottomDrawer },
            ]
        }

        function test_removedEntriesDisappear(data) {
            const menu = makeMenu()
            const kept = [menu.plain, menu.parentAction]
            if (data.mode === ConvergentContextMenu.ContextMenu) {
                const desktop = openDesktop(menu)
                compare(desktop.count, 4)
                menu.actions = kept
                compare(desktop.count, 2)
                compare(desktop.itemAt(0).action, menu.plain)
                compare(desktop.itemAt(1).subMenu.parentAction, menu.parentAction)
            } else {
                const drawer = openPaged(menu, data.mode)
                const page = stackOf(drawer).currentItem
                compare(rowsOf(page).length, 5)
                menu.actions = kept
                const rows = rowsOf(page)
                compare(rows.length, 2)
                compare(rows[0].action, menu.plain)
                compare(rows[1].action, menu.parentAction)
            }
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_pageRows_data() {
            return [
                { tag: "drawer", mode: ConvergentContextMenu.BottomDrawer },
                { tag: "dialog", mode: ConvergentContextMenu.Dialog },
            ]
        }

        function test_pageRows(data) {
            const menu = makeMenu()
            const popup = openPaged(menu, data.mode)
            const page = stackOf(popup).currentItem
            compare(page.title, "")
            const rows = rowsOf(page)
            compare(rows.length, 5)
            verify(rows[0] instanceof FormCard.FormButtonDelegate)
            compare(rows[0].action, menu.plain)
            compare(rows[0].text, "Plain")
            compare(rows[0].trailingLogo.source, "")
            verify(rows[1] instanceof FormCard.FormDelegateSeparator)
            compare(rows[2].action, menu.parentAction)
            verify(rows[2].trailingLogo.source !== "")
            compare(rows[2].icon.name, "view-more")
            // Hidden actions take no room: not their rows, not a separator made for them.
            verify(!rows[3].visible)
            verify(!rows[4].visible)
            compare(rows[4].action, menu.hidden)
            const column = page.contentChildren[0]
            const shown = rows.filter(row => row.visible)
            compare(column.implicitHeight, shown.reduce((sum, row) => sum + row.implicitHeight, 0))
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_pageNavigation_data() {
            return test_pageRows_data()
        }

        function test_pageNavigation(data) {
            const header = createTemporaryObject(headerComponent, root)
            const menu = makeMenu(menuComponent, { headerContentItem: header })
            const popup = openPaged(menu, data.mode)
            const stack = stackOf(popup)
            const headerColumn = headerColumnOf(popup)
            compare(headerColumn.children.length, 1)
            compare(headerColumn.children[0], header)
            verify(header.Layout.fillWidth)
            // Into "More": the back row replaces the header.
            mouseClick(rowsOf(stack.currentItem)[2])
            tryCompare(stack, "depth", 2)
            verify(popup.opened)
            compare(stack.currentItem.title, "More")
            compare(headerColumn.children[0], popup.nestedHeader)
            verify(popup.nestedHeader.enabled)
            compare(popup.nestedHeader.children[1].text, "More")
            const rows = rowsOf(stack.currentItem)
            compare(rows.length, 2)
            compare(rows[0].action, menu.childAction)
            // Back to the first level: the header again.
            mouseClick(popup.nestedHeader.children[0])
            tryCompare(stack, "depth", 1)
            compare(headerColumn.children[0], header)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_backRowTitleFollowsMirroring_data() {
            const cases = []
            for (const entry of test_pageRows_data()) {
                for (const mirrored of [false, true])
                    cases.push({ tag: entry.tag + (mirrored ? ", mirrored" : ""), mode: entry.mode, mirrored: mirrored })
            }
            return cases
        }

        // The title starts at the back button's side.
        function test_backRowTitleFollowsMirroring(data) {
            const menu = makeMenu(menuComponent)
            const popup = openPaged(menu, data.mode)
            const stack = stackOf(popup)
            mouseClick(rowsOf(stack.currentItem)[2])
            tryCompare(stack, "depth", 2)
            popup.nestedHeader.LayoutMirroring.childrenInherit = true
            popup.nestedHeader.LayoutMirroring.enabled = data.mirrored
            const title = popup.nestedHeader.children[1]
            compare(title.text, "More")
            compare(title.effectiveHorizontalAlignment, data.mirrored ? Text.AlignRight : Text.AlignLeft)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_rowWithoutChildrenClosesAfterTriggering_data() {
            return test_pageRows_data()
        }

        function test_rowWithoutChildrenClosesAfterTriggering(data) {
            const menu = makeMenu()
            const spy = spyOn(menu)
            const triggered = createTemporaryObject(spyComponent, root, { target: menu.plain, signalName: "triggered" })
            const popup = openPaged(menu, data.mode)
            mouseClick(rowsOf(stackOf(popup).currentItem)[0])
            compare(triggered.count, 1)
            tryCompare(spy, "count", 1)
            verify(!menu.opened)
        }

        function test_noHeaderItem() {
            const menu = makeMenu()
            const drawer = openPaged(menu, ConvergentContextMenu.BottomDrawer)
            compare(headerColumnOf(drawer).children.length, 0)
            // The strip shows, with only its handle.
            verify(drawer.contentItem.children[0].visible)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_headerNeverOnDesktop() {
            const header = createTemporaryObject(headerComponent, root)
            const menu = makeMenu(menuComponent, { headerContentItem: header })
            const desktop = openDesktop(menu)
            verify(header.parent === null || header.parent === root)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_emptyTitleDisablesBackRow() {
            const menu = makeMenu(specialMenu)
            const popup = openPaged(menu, ConvergentContextMenu.Dialog)
            const stack = stackOf(popup)
            const rows = rowsOf(stack.currentItem)
            mouseClick(rows[4])
            tryCompare(stack, "depth", 2)
            compare(stack.currentItem.title, "")
            verify(!popup.nestedHeader.enabled)
            verify(!popup.nestedHeader.children[0].enabled)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_pageSpecialRows() {
            const menu = makeMenu(specialMenu)
            const popup = openPaged(menu, ConvergentContextMenu.BottomDrawer)
            const rows = rowsOf(stackOf(popup).currentItem)
            verify(rows[0] instanceof Loader)
            compare(rows[0].item.objectName, "loaded")
            // The loaded item's own, which is the default here.
            verify(!rows[0].Layout.fillWidth)
            // A separator or display component is looked at before children on a page.
            verify(rows[1] instanceof FormCard.FormDelegateSeparator)
            verify(rows[2] instanceof Loader)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_pageCheckables() {
            const menu = makeMenu(checkableMenu)
            const popup = openPaged(menu, ConvergentContextMenu.BottomDrawer)
            const rows = rowsOf(stackOf(popup).currentItem)
            waitForItemPolished(rows[0].contentItem)
            for (let i = 0; i < 3; ++i) {
                const indicators = rows[i].leading.item
                verify(rows[i].leading.visible)
                const checkBox = indicators.children[0]
                const radio = indicators.children[1]
                verify(checkBox instanceof QQC2.CheckBox)
                compare(checkBox.visible, i < 2)
                compare(radio.visible, i === 2)
                compare(checkBox.focusPolicy, Qt.NoFocus)
                compare(checkBox.Accessible.ignored, true)
                compare(checkBox.action, rows[i].action)
                // The indicator takes room of its own before the text.
                const shownIndicator = i < 2 ? checkBox : radio
                verify(shownIndicator.width > 0)
                verify(rows[i].contentItem.children[2].x >= shownIndicator.width)
            }
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_pageLeadingOnlyForCheckables() {
            const menu = makeMenu()
            const popup = openPaged(menu, ConvergentContextMenu.BottomDrawer)
            const row = rowsOf(stackOf(popup).currentItem)[0]
            verify(!row.leading.visible)
            compare(row.leading.item, null)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_dialogWidth_data() {
            return [
                { tag: "wide", width: 1000, expected: 540 },
                { tag: "narrow", width: 400, expected: 328 },
            ]
        }

        function test_dialogWidth(data) {
            const host = createTemporaryObject(hostComponent, root, { width: data.width, height: 600 })
            const menu = makeMenu()
            const dialog = openPaged(menu, ConvergentContextMenu.Dialog, host)
            compare(dialog.parent, host)
            compare(dialog.width, data.expected)
            compare(dialog.height, Math.min(600 - 4 * 18, dialog.implicitHeight))
            compare(dialog.x, Math.round((data.width - dialog.width) / 2))
            compare(dialog.padding, 0)
            verify(dialog.modal)
            verify(dialog.background instanceof DialogRoundedBackground)
            compare(dialog.contentItem.topPadding, 1)
            const closeButton = findChild(dialog.header, "closeButton")
            compare(closeButton.text, "Close")
            mouseClick(closeButton)
            tryCompare(menu, "opened", false)
        }

        // Without a parent given, the dialog centres on the item the menu stands in.
        function test_dialogOnTheMenusParent() {
            const host = createTemporaryObject(hostComponent, root)
            const menu = makeMenu(menuComponent)
            menu.parent = host
            const dialog = openPaged(menu, ConvergentContextMenu.Dialog)
            compare(dialog.parent, host)
            compare(dialog.width, 328)
            menu.close()
            tryCompare(menu, "opened", false)
        }

        function test_destroyedWhileOpen() {
            const menu = createTemporaryObject(menuComponent, root)
            menu.displayMode = ConvergentContextMenu.Dialog
            const host = createTemporaryObject(hostComponent, root)
            menu.popup(host)
            tryCompare(menu._dialogMenuItem, "opened", true)
            menu.destroy()
            wait(50)
            compare(host.children.length, 0)
        }
    }
}
