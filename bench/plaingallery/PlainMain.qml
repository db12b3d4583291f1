import QtQuick
import QtQuick.Controls

// What the gallery would be with plain Qt Quick Controls: a window with a stack of the same
// pages, the first one shown.
ApplicationWindow {
    readonly property list<string> pages: [
        "pages/DelegatesPage.qml",
        "pages/TreeViewPage.qml",
        "pages/TablesPage.qml",
        "pages/ComponentsPage.qml",
        "pages/DateAndTimePage.qml",
        "pages/FormCardsPage.qml",
        "pages/ApplicationPage.qml",
    ]

    width: 900
    height: 640
    visible: true
    title: "Plain Gallery"

    StackView {
        anchors.fill: parent
        // Made with the window, as the gallery makes its first page: a URL would come later.
        initialItem: DelegatesPage {}
    }
}
