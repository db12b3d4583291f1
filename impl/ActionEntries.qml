import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// One entry per action of the model, made by the action's kind: a separator, the action's
// display component in a loader, or an ordinary entry, each from the component given for it
// and made in entryParent. Where framework actions with children open sub-menus, those are
// marked and left to the menu to make. The menu or page that uses this places each entry once
// made (entryMade) and takes it out again before it is destroyed (entryReleased).
//
// The delegates are plain objects with the action (modelData, action), the entry made for it
// (item) and whether that is a sub-menu (isSubMenu).
Instantiator {
    id: root

    // Whether a framework action with children is a sub-menu, looked at before separators and
    // display components; elsewhere such an action is a row like any other.
    property bool childrenOpenSubMenus: false
    property Component itemDelegate: null
    property Component separatorDelegate: null
    property Component loaderDelegate: null
    property QtObject entryParent: null
    // The property of an ordinary entry that takes its action.
    property string itemActionProperty: "action"

    signal entryMade(var entry)
    signal entryReleased(var entry)

    delegate: QtObject {
        required property T.Action modelData
        readonly property T.Action action: modelData
        property QtObject item: null
        property bool isSubMenu: false

        Component.onCompleted: root.__make(this)
        Component.onDestruction: root.__release(this)
    }

    // Entries that go with their menu or page are not taken out one by one.
    property bool __leaving: false
    Component.onDestruction: __leaving = true

    function __make(entry) {
        const action = entry.action
        const own = action instanceof Tavinoro.Action ? action as Tavinoro.Action : null
        if (childrenOpenSubMenus && own && own.children.length > 0) {
            entry.isSubMenu = true
        } else if (own && own.separator) {
            entry.item = separatorDelegate.createObject(entryParent, { action: action })
        } else if (own && own.displayComponent) {
            entry.item = loaderDelegate.createObject(entryParent, { action: action, sourceComponent: own.displayComponent })
        } else {
            let properties = {}
            properties[itemActionProperty] = action
            entry.item = itemDelegate.createObject(entryParent, properties)
        }
        entryMade(entry)
    }

    function __release(entry) {
        if (__leaving || !entry.item)
            return
        entryReleased(entry)
        const made = entry.item
        entry.item = null
        made.destroy()
    }
}
