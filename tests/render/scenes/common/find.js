.pragma library

// The first item below `root` (depth first) with the object name `name`, or null.
function child(root, name) {
    let stack = [root]
    while (stack.length > 0) {
        let item = stack.pop()
        if (item.objectName === name)
            return item
        for (let i = item.children.length - 1; i >= 0; --i)
            stack.push(item.children[i])
    }
    return null
}
