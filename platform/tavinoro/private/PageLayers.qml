import QtQuick
import org.ovo.tavinoro as Tavinoro

// Pages over a whole page row, each above the one before: a layer is left by going back.
// The row's columns count as the first layer.
Item {
    id: root

    // The page row; untyped, as its file uses this one.
    required property var row

    readonly property int depth: __layers.length + 1
    // True while a layer comes in. An alias, not a binding: whoever watches it may push the
    // next layer as it changes.
    readonly property alias busy: root.__busy
    // The page of the top layer, null while there is none.
    readonly property Item currentItem: __layers.length > 0 ? __layers[__layers.length - 1].page : null
    // The pages of the layers, bottom to top.
    readonly property var items: __pages

    // Shows `page` (an item, a Component or a URL) made with `properties` over everything;
    // returns it, or null with a warning when there is no page to show.
    function push(page, properties) {
        const made = row.__makePage(page, properties, "layers.push")
        if (!made)
            return null
        const layer = layerComponent.createObject(root, {
            owner: root,
            page: made.page,
            owned: made.owned,
            originalParent: made.originalParent,
            index: __layers.length,
            layered: true
        })
        __layers = __layers.concat([layer])
        __pages = __layers.map(other => other.page)
        __busy = true
        layer.attach()
        layer.enter()
        return made.page
    }

    // Removes the top layer and returns its page.
    function pop() {
        if (__layers.length === 0)
            return null
        const layer = __layers[__layers.length - 1]
        const page = layer.page
        __drop(layer)
        layer.release()
        return page
    }

    function clear() {
        while (__layers.length > 0)
            pop()
    }

    visible: __layers.length > 0

    property var __layers: []
    property var __pages: []
    property bool __busy: false

    function __goBack(event) {
        const page = currentItem as Tavinoro.Page
        if (page)
            page.backRequested(event)
        if (!event.accepted)
            pop()
    }

    function __drop(layer) {
        __layers = __layers.filter(other => other !== layer)
        __pages = __layers.map(other => other.page)
        __entered()
    }

    function __forget(layer) {
        __drop(layer)
        layer.detach()
    }

    // Once a layer is in, on the next turn: whoever pushed it sees busy change both ways.
    function __entered() {
        settleTimer.restart()
    }

    Timer {
        id: settleTimer

        interval: 0
        onTriggered: root.__busy = root.__layers.some(layer => layer.entering)
    }

    Component {
        id: layerComponent

        PageColumn {}
    }
}
