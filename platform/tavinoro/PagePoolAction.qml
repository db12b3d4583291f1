import QtQuick
import org.ovo.tavinoro as Tavinoro

// An action that shows a page of a page pool in a page row: after `basePage` (whose later
// pages go), or as the row's only page without one; or over the row, as a layer. Checked
// while its page is shown.
Tavinoro.Action {
    id: root

    // A URL, relative to the file that sets it, or a Component.
    property var page
    property Tavinoro.PagePool pagePool: null
    // The row the page goes to.
    property Item pageStack: null
    property Item basePage: null
    property var initialProperties: ({})
    property bool useLayers: false

    // The page as the pool knows it.
    readonly property var __source: (page as Component) ?? (page ? Qt.resolvedUrl(page, root) : null)
    // Untyped, so that rows made of other types of item do too.
    readonly property var __row: pageStack

    // Reads what the row shows first, so that a binding on it follows the row.
    function __shown(): bool {
        const shownPages = __row ? (useLayers ? __row.layers.items : __row.items) : null
        if (!shownPages || !pagePool || !__source)
            return false
        return shownPages.indexOf(pagePool.pageForUrl(__source)) >= 0
    }

    checkable: true
    checked: __shown()

    onTriggered: {
        // Triggering toggles a checkable action; being shown is what checks it.
        checked = Qt.binding(() => root.__shown())
        if (!__row || !__source)
            return
        if (!pagePool) {
            console.warn("PagePoolAction: no page pool to load", __source, "from")
            return
        }
        const item = pagePool.loadPageWithProperties(__source, initialProperties)
        if (!item)
            return
        if (useLayers) {
            if (__row.layers.items.indexOf(item) < 0)
                __row.layers.push(item)
            return
        }
        const index = __row.items.indexOf(item)
        if (index >= 0) {
            __row.currentIndex = index
            return
        }
        if (basePage && __row.items.indexOf(basePage) >= 0) {
            __row.pop(basePage)
            __row.currentIndex = __row.items.indexOf(basePage)
            __row.push(item)
        } else {
            __row.clear()
            __row.push(item)
        }
    }
}
