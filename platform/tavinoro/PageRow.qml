import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import "private"

// Pages in columns side by side, as many as fit, the current one always among them; narrower
// than two columns, only the current page shows. Over the columns, full-size pages in layers,
// and pages in dialogs over the window.
//
// A page is given as an item, a Component or the URL of a file. Pages the row made are
// destroyed when they leave it; items it was given go back to their parent, hidden.
T.Control {
    id: root

    // The pages, first to last.
    readonly property var items: __items
    readonly property int depth: __items.length
    property int currentIndex: -1
    readonly property Item currentItem: currentIndex >= 0 && currentIndex < depth ? __items[currentIndex] : null
    readonly property Item lastItem: depth > 0 ? __items[depth - 1] : null
    // Pushed when the row is complete.
    property var initialPage: null
    property real defaultColumnWidth: Tavinoro.Units.gridUnit * 20
    // The width of every column but the last shown, which takes the rest.
    property real columnWidth: defaultColumnWidth
    readonly property bool wideMode: availableWidth >= columnWidth * 2
    // Pages after the last column shown are removed as the current index goes back.
    property bool popHiddenPages: false
    readonly property PageRowToolBar globalToolBar: PageRowToolBar {}
    readonly property PageLayers layers: PageLayers {
        row: root
        parent: root
        anchors.fill: parent
        z: 1
    }

    signal pagePushed(Item page)
    signal pageRemoved(Item page)

    // Puts `page`, made with `properties`, after the current page, removing the pages after
    // that. Returns the page, or null with a warning when there is no page to show.
    function push(page, properties) {
        const made = __makePage(page, properties, "push")
        if (!made)
            return null
        __removeFrom(currentIndex + 1, made)
        return __append(made)
    }

    // Puts `page` in the place of the current page, removing the pages after it.
    function replace(page, properties) {
        const made = __makePage(page, properties, "replace")
        if (!made)
            return null
        __removeFrom(Math.max(0, currentIndex), made)
        return __append(made)
    }

    // Removes the last page, or the pages after `page`; returns the last page removed.
    function pop(page) {
        if (page === undefined || page === null)
            return __removeFrom(depth - 1, null)
        const index = __items.indexOf(page)
        if (index < 0) {
            console.warn("pop: the page is not in the row")
            return null
        }
        return __removeFrom(index + 1, null)
    }

    function clear() {
        __removeFrom(0, null)
    }

    function get(index) {
        return index >= 0 && index < depth ? __items[index] : null
    }

    // Back navigation: the top layer's page or the current page may take it (setting
    // `event.accepted`); otherwise the top layer goes, or else the last page.
    function goBack(event) {
        if (!event)
            event = { accepted: false }
        if (layers.depth > 1) {
            layers.__goBack(event)
            return
        }
        // Any item may be a page; whichever has the signal is asked.
        const page = root.__untyped(currentItem)
        if (page && typeof page.backRequested === "function")
            page.backRequested(event)
        if (!event.accepted && depth > 1)
            pop()
    }

    // Shows `page`, a Component of a Tavinoro.Page or the URL of one, made with `properties`,
    // in a modal dialog over the window made with `dialogProperties` (its width and height,
    // say). The page's closeDialog() closes the dialog; closing destroys both. Returns the
    // page, or null with a warning when there is no page to make.
    function pushDialogLayer(page, properties, dialogProperties) {
        if (!page) {
            console.warn("pushDialogLayer: no page to show")
            return null
        }
        const component = (page as Component) ?? Qt.createComponent(page)
        if (component.status !== Component.Ready) {
            console.warn("pushDialogLayer: the page cannot be made:", component.errorString())
            return null
        }
        // A size given is the size the dialog prefers: in a smaller window it still shows whole.
        const layerProperties = Object.assign({}, dialogProperties ?? {})
        if (layerProperties.width !== undefined) {
            layerProperties.__preferredWidth = layerProperties.width
            delete layerProperties.width
        }
        if (layerProperties.height !== undefined) {
            layerProperties.__preferredHeight = layerProperties.height
            delete layerProperties.height
        }
        const dialog = dialogComponent.createObject(T.Overlay.overlay, layerProperties)
        const item = component.createObject(dialog.contentItem, properties ?? {})
        const shown = item as Tavinoro.Page
        if (!shown) {
            console.warn("pushDialogLayer: not a page:", component.errorString() || item)
            if (item)
                item.destroy()
            dialog.destroy()
            return null
        }
        shown.__dialogLayer = dialog
        // Opened first, so that the page is sized inside a dialog that already mirrors with the
        // window: a button box aligns its buttons only when it is resized.
        dialog.open()
        dialog.page = shown
        return shown
    }

    padding: 0
    implicitWidth: columnWidth
    implicitHeight: Tavinoro.Units.gridUnit * 10

    contentItem: Item {
        clip: true
    }

    // From the index itself: the bindings on it may not have followed yet.
    onCurrentIndexChanged: {
        if (popHiddenPages && currentIndex >= 0)
            __removeFrom(Math.max(0, Math.min(currentIndex, depth - __fitting)) + __fitting, null)
    }

    Component.onCompleted: {
        if (initialPage)
            push(initialPage)
    }

    property var __items: []
    property var __columns: []
    // How many columns fit, and which pages they show.
    readonly property int __fitting: wideMode ? Math.max(1, Math.floor(availableWidth / columnWidth)) : 1
    readonly property int __firstShown: Math.max(0, Math.min(currentIndex, depth - __fitting))
    readonly property int __lastShown: Math.min(depth - 1, __firstShown + __fitting - 1)

    function __untyped(object: QtObject): var {
        return object
    }

    // {page, owned, originalParent}, or null with a warning.
    function __makePage(page, properties, caller) {
        if (!page) {
            console.warn(caller + ": no page to show")
            return null
        }
        const given = page as Item
        if (given) {
            for (const key in properties)
                given[key] = properties[key]
            return { page: given, owned: false, originalParent: given.parent }
        }
        const component = (page as Component) ?? Qt.createComponent(page)
        if (component.status !== Component.Ready) {
            console.warn(caller + ": the page cannot be made:", component.errorString())
            return null
        }
        const made = component.createObject(root, properties ?? {})
        const item = made as Item
        if (!item) {
            console.warn(caller + ": not a page:", component.errorString() || made || "nothing was made")
            if (made)
                made.destroy()
            return null
        }
        return { page: item, owned: true, originalParent: null }
    }

    function __append(made) {
        const column = columnComponent.createObject(root.contentItem, {
            owner: root,
            page: made.page,
            owned: made.owned,
            originalParent: made.originalParent,
            index: depth
        })
        __columns = __columns.concat([column])
        __items = __items.concat([made.page])
        currentIndex = depth - 1
        column.attach()
        pagePushed(made.page)
        return made.page
    }

    // Removes the pages from `index` on and returns the last of them. The page `made` is about
    // to show leaves its column wherever it stands, and keeps who owns it.
    function __removeFrom(index, made) {
        let removed = null
        const columns = []
        const items = []
        for (let i = 0; i < __columns.length; ++i) {
            const column = __columns[i]
            if (made && column.page === made.page) {
                made.owned = column.owned
                made.originalParent = column.originalParent
                column.detach()
            } else if (i >= index) {
                removed = column.page
                column.release()
            } else {
                column.index = columns.length
                columns.push(column)
                items.push(column.page)
            }
        }
        if (columns.length === __columns.length)
            return null
        __columns = columns
        __items = items
        currentIndex = Math.min(currentIndex, depth - 1)
        if (removed)
            pageRemoved(removed)
        return removed
    }

    // A column whose page was destroyed elsewhere.
    function __forget(column) {
        const index = __columns.indexOf(column)
        if (index < 0)
            return
        __columns = __columns.filter(other => other !== column)
        __items = __columns.map(other => other.page)
        for (let i = 0; i < __columns.length; ++i)
            __columns[i].index = i
        currentIndex = Math.min(currentIndex, depth - 1)
        column.detach()
    }

    property Component __columnComponent: Component {
        id: columnComponent

        PageColumn {}
    }

    property Component __dialogComponent: Component {
        id: dialogComponent

        DialogLayer {}
    }
}
