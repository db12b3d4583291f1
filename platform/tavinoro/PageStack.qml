import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// The pages of a window. Dialog layers stand above whatever the window shows otherwise, each
// until its page's closeDialog() takes it away.
QQC2.StackView {
    id: root

    // Shows `page` (a component, a URL or an item) as a dialog layer and returns its item.
    function pushDialogLayer(page: var, properties: var): var {
        const item = root.push(page, properties ?? {})
        if (item instanceof Tavinoro.Page)
            (item as Tavinoro.Page).__dialogLayer = layer.createObject(item, { page: item })
        return item
    }

    visible: depth > 0
    z: 1

    // The 6.4 linter reports the document's ids as unqualified inside components.
    // qmllint disable unqualified
    Component {
        id: layer

        QtObject {
            id: closer

            required property Item page

            // Takes the page away with whatever stands above it.
            function close() {
                const index = closer.page.QQC2.StackView.index
                if (index === 0)
                    root.clear(QQC2.StackView.Immediate)
                else if (index > 0)
                    root.pop(root.get(index - 1), QQC2.StackView.Immediate)
            }
        }
    }
    // qmllint enable unqualified
}
