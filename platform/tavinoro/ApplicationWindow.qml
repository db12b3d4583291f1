import QtQuick
import org.ovo.tavinoro as Tavinoro

// The framework's main window.
Tavinoro.AbstractApplicationWindow {
    id: root

    width: 800
    height: 600
    title: Application.displayName
    color: Tavinoro.Theme.backgroundColor
}
