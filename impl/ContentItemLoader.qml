import QtQuick

// A slot that shows one item, made to fill it. The slot takes no size from the item: its
// users bind its implicit size themselves. An item it lets go keeps living, without a parent.
Item {
    id: root

    // The item to show; any value that is not an item leaves the slot empty.
    property var contentItem: null

    onContentItemChanged: {
        // Copied first: taking a child out changes the list.
        const previous = Array.from(root.children)
        for (const child of previous) {
            // An anchor to this slot would be wrong wherever the item goes next.
            child.anchors.fill = undefined
            child.parent = null
        }
        if (root.contentItem instanceof Item) {
            const item = root.contentItem as Item
            item.parent = root
            item.anchors.fill = root
        }
    }
}
