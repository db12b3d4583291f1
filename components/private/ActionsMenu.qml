import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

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

    Instantiator {
        id: actionsInstantiator

        active: root.visible

        delegate: QtObject {
            required property T.Action modelData
            readonly property T.Action action: modelData
            property QtObject item: null
            property bool isSubMenu: false

            Component.onCompleted: root.__build(this)
            // Not when the menu itself goes: its entries go with it.
            Component.onDestruction: {
                if (root)
                    root.__release(this)
            }
        }
    }

    // `entry` is an instantiator delegate; it owns what it makes.
    function __build(entry) {
        const action = entry.action
        const own = action instanceof Tavinoro.Action ? action as Tavinoro.Action : null
        if (own && own.children.length > 0) {
            if (!submenuComponent)
                return
            const subMenu = submenuComponent.createObject(root, {
                parentAction: own,
                title: own.text,
                actions: own.children,
                submenuComponent: submenuComponent
            })
            entry.item = subMenu
            entry.isSubMenu = true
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
            return
        }
        // Owned by the menu's view, which shows them.
        const owner = root.contentItem
        let made = null
        if (own && own.separator)
            made = separatorDelegate.createObject(owner, { action: action })
        else if (own && own.displayComponent)
            made = loaderDelegate.createObject(owner, { action: action, sourceComponent: own.displayComponent })
        else
            made = itemDelegate.createObject(owner, { action: action })
        entry.item = made
        if (made)
            addItem(made)
    }

    function __release(entry) {
        const made = entry.item
        if (!made)
            return
        entry.item = null
        if (entry.isSubMenu) {
            // Closes with this menu rather than staying on screen by itself.
            (made as QQC2.Menu).close()
            removeMenu(made as QQC2.Menu)
        } else {
            removeItem(made as Item)
        }
        made.destroy()
    }
}
