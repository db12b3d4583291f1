import QtQuick
import org.ovo.tavinoro as Tavinoro

// The part of a window's page stack this framework offers: pages shown as dialog layers.
QtObject {
    id: root

    // Where the dialogs are shown: the window's overlay.
    required property Item overlay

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
        const dialog = dialogComponent.createObject(root.overlay, dialogProperties ?? {})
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
        dialog.page = shown
        dialog.open()
        return shown
    }

    property Component __dialogComponent: Component {
        id: dialogComponent

        DialogLayer {}
    }
}
