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

    // Pages shown as dialog layers over the window.
    readonly property PageStack pageStack: PageStack {
        overlay: root.overlay
    }
}
