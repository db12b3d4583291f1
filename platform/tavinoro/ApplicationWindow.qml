import QtQuick
import org.ovo.tavinoro as Tavinoro
import "private"

// The framework's main window.
Tavinoro.AbstractApplicationWindow {
    id: root

    width: 800
    height: 600
    title: Application.displayName
    color: Tavinoro.Theme.backgroundColor
    // On the window, so that its overlay mirrors too: menus, drawers and dialogs with the content.
    LayoutMirroring.enabled: Application.layoutDirection === Qt.RightToLeft
    LayoutMirroring.childrenInherit: true

    // Pages shown as dialog layers over the window.
    readonly property PageStack pageStack: PageStack {
        overlay: root.overlay
    }
}
