import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates

Tavinoro.ApplicationWindow {
    id: root

    // One entry per page: name (file names of rendered pages), title, source.
    readonly property var pages: [
        { name: "delegates", title: "Delegates", source: "pages/DelegatesPage.qml" },
        { name: "treeview", title: "Tree view", source: "pages/TreeViewPage.qml" },
        { name: "tables", title: "Tables", source: "pages/TablesPage.qml" },
        { name: "components", title: "Components", source: "pages/ComponentsPage.qml" },
        { name: "dateandtime", title: "Date and time", source: "pages/DateAndTimePage.qml" },
        { name: "formcard", title: "Form cards", source: "pages/FormCardsPage.qml" },
        { name: "formsettings", title: "Form settings", source: "pages/FormSettingsPage.qml" },
    ]
    property int currentIndex: 0
    readonly property bool pageReady: pageLoader.status === Loader.Ready
    // The height the current page needs to show all of itself, for rendering it whole.
    readonly property real pageHeight: pageLoader.item ? pageLoader.item.contentHeight + pageLoader.item.topPadding
                                                         + pageLoader.item.bottomPadding : 0

    width: 900
    height: 640
    visible: true
    title: "Velmora Gallery"

    RowLayout {
        anchors.fill: parent
        spacing: 0

        ListView {
            id: pageList

            Layout.fillHeight: true
            Layout.preferredWidth: Tavinoro.Units.gridUnit * 10
            Tavinoro.Theme.colorSet: Tavinoro.Theme.View
            Tavinoro.Theme.inherit: false
            topMargin: Tavinoro.Units.smallSpacing
            model: root.pages
            currentIndex: root.currentIndex
            Rectangle {
                anchors.fill: parent
                z: -1
                color: Tavinoro.Theme.backgroundColor
            }
            delegate: Delegates.RoundedItemDelegate {
                required property int index
                required property var modelData
                text: modelData.title
                onClicked: root.currentIndex = index
            }
        }

        Tavinoro.Separator {
            Layout.fillHeight: true
            implicitWidth: 1
        }

        Loader {
            id: pageLoader

            Layout.fillWidth: true
            Layout.fillHeight: true
            source: root.pages[root.currentIndex].source
        }
    }
}
