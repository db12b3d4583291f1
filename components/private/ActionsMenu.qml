import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl

// The desktop form of the convergent context menu: a menu of actions, with a sub-menu for
// every framework action that has children. Entries exist only while the menu is visible.
QQC2.Menu {
    id: root

    property alias actions: actionsInstantiator.model
    required property Component submenuComponent
    property Component itemDelegate: ActionMenuItem {}
    property Component separatorDelegate: QQC2.MenuSeparator {
        property T.Action action
        visible: !(action instanceof Tavinoro.Action) || (action as Tavinoro.Action).visible
    }
    property Component loaderDelegate: Loader {
        property T.Action action
    }
    // The action whose children this sub-menu shows, and the entry that opens it.
    property T.Action parentAction: null
    property QQC2.MenuItem parentItem: null

    // A sub-menu of a hidden framework action does not show. Menu.visible is not bound to
    // this: a bound visible opens a menu by itself on Qt 6.4, and keeps it open after its
    // parent closed.
    readonly property bool __allowed: !(parentAction instanceof Tavinoro.Action)
                                      || (parentAction as Tavinoro.Action).visible
    on__AllowedChanged: {
        if (!__allowed)
            close()
    }
    onAboutToShow: {
        if (!__allowed)
            Qt.callLater(close) // qmllint disable type
    }

    Impl.ActionEntries {
        id: actionsInstantiator

        active: root.visible
        childrenOpenSubMenus: true
        itemDelegate: root.itemDelegate
        separatorDelegate: root.separatorDelegate
        loaderDelegate: root.loaderDelegate
        // Owned by the menu's view, which shows them.
        entryParent: root.contentItem

        onEntryMade: entry => root.__place(entry)
        onEntryReleased: entry => root.__takeOut(entry)
    }

    // `entry` is a delegate of the entries; it owns what is made for it.
    function __place(entry) {
        if (!entry.isSubMenu) {
            if (entry.item)
                addItem(entry.item)
            return
        }
        if (!submenuComponent)
            return
        const own = entry.action as Tavinoro.Action
        const subMenu = submenuComponent.createObject(root, {
            parentAction: own,
            title: own.text,
            actions: own.children,
            submenuComponent: submenuComponent
        })
        entry.item = subMenu
        if (!own.visible)
            return
        insertMenu(count, subMenu)
        const opener = itemAt(count - 1) as QQC2.MenuItem
        subMenu.parentItem = opener
        if (opener) {
            opener.icon = own.icon
            // Follows the action, as the other entries do.
            opener.visible = Qt.binding(() => own.visible)
            opener.height = Qt.binding(() => own.visible ? opener.implicitHeight : 0)
        }
    }

    function __takeOut(entry) {
        if (entry.isSubMenu) {
            // Closes with this menu rather than staying on screen by itself.
            (entry.item as QQC2.Menu).close()
            removeMenu(entry.item as QQC2.Menu)
        } else {
            removeItem(entry.item as Item)
        }
    }
}
