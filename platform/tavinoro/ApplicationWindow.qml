import QtQuick
import org.ovo.tavinoro as Tavinoro

// The framework's main window.
Tavinoro.AbstractApplicationWindow {
    id: root

    // The window's pages; dialog layers go there.
    readonly property alias pageStack: stack

    width: 800
    height: 600
    title: Application.displayName
    color: Tavinoro.Theme.backgroundColor

    Tavinoro.PageStack {
        id: stack

        anchors.fill: parent
    }
}
