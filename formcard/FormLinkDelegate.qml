import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components as Components
import org.ovo.velmora.formcard

// A button row that stands for a web address: a click opens it with the platform's handler,
// a right click or a long press offers to open it or to copy it. Hidden without an address.
FormButtonDelegate {
    id: root

    property string url

    visible: url !== ""
    Accessible.role: Accessible.Link
    trailingLogo.source: "open-link-symbolic"

    onClicked: Qt.openUrlExternally(url)
    // Handled, the long press keeps the release from clicking.
    onPressAndHold: __createMenu().popup()

    TapHandler {
        acceptedButtons: Qt.RightButton
        // A touch has no right button: its tap is the row's click.
        acceptedDevices: PointerDevice.Mouse | PointerDevice.TouchPad
        onTapped: root.__createMenu().popup(root.T.Overlay.overlay)
    }

    function __createMenu(): Components.ConvergentContextMenu {
        return menuComponent.createObject(root, { parent: root.T.Overlay.overlay }) as Components.ConvergentContextMenu
    }

    function __copy() {
        AboutComponent.copyTextToClipboard(url)
        const window = T.ApplicationWindow.window as Tavinoro.AbstractApplicationWindow
        if (window)
            window.showPassiveNotification(i18ndc("vel-mora6", "@info:status", "Url copied to clipboard.")) // qmllint disable unqualified
    }

    // The 6.4 linter reports the document's ids as unqualified inside components.
    // qmllint disable unqualified

    Component {
        id: menuComponent

        // One per request; gone once its pop-up has closed, so that menus do not pile up on
        // a row that is right-clicked again and again.
        Components.ConvergentContextMenu {
            id: menu

            onClosed: menu.destroy()

            T.Action {
                text: i18ndc("vel-mora6", "@action:inmnenu", "Open Link")
                icon.name: "open-link-symbolic"
                onTriggered: Qt.openUrlExternally(root.url)
            }
            T.Action {
                text: i18ndc("vel-mora6", "@action:inmnenu", "Copy Link to Clipboard")
                icon.name: "edit-copy-symbolic"
                onTriggered: root.__copy()
            }
        }
    }
    // qmllint enable unqualified
}
