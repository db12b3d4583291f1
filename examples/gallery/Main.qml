import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates
import org.ovo.velmora.gallery
import org.ovo.velmora.settings as Settings
import org.ovo.velmora.statefulapp

StatefulWindow {
    id: root

    // One entry per page: name (file names of rendered pages), title, source.
    readonly property var pages: [
        { name: "delegates", title: "Delegates", source: "pages/DelegatesPage.qml" },
        { name: "treeview", title: "Tree view", source: "pages/TreeViewPage.qml" },
        { name: "tables", title: "Tables", source: "pages/TablesPage.qml" },
        { name: "components", title: "Components", source: "pages/ComponentsPage.qml" },
        { name: "dateandtime", title: "Date and time", source: "pages/DateAndTimePage.qml" },
        { name: "formcard", title: "Form cards", source: "pages/FormCardsPage.qml" },
        { name: "about", title: "About the gallery", source: "pages/AboutGalleryPage.qml" },
        { name: "aboutovo", title: "About Ovo", source: "pages/AboutOvoGalleryPage.qml" },
        { name: "filesandpasswords", title: "Files and passwords", source: "pages/FileAndPasswordRowsPage.qml" },
        { name: "datepickers", title: "Date and time pickers", source: "pages/DatePickersPage.qml" },
        { name: "datetimerows", title: "Date and time rows", source: "pages/DateTimeRowsPage.qml" },
        { name: "formsettings", title: "Form settings", source: "pages/FormSettingsPage.qml" },
        { name: "application", title: "Application framework", source: "pages/ApplicationPage.qml" },
        { name: "media", title: "Media", source: "pages/MediaPage.qml" },
    ]
    property int currentIndex: 0
    readonly property Item page: pageLoader.item
    readonly property bool pageReady: pageLoader.status === Loader.Ready
    // The height the current page needs to show all of itself, for rendering it whole.
    readonly property real pageHeight: pageLoader.item ? pageLoader.y + pageLoader.item.contentHeight
                                                         + pageLoader.item.topPadding + pageLoader.item.bottomPadding
                                                       : 0
    // A narrow window, a phone's, chooses its page above the page rather than beside it.
    readonly property bool __narrow: width < Tavinoro.Units.gridUnit * 30

    // The settings: a window of their own on a desktop, a page over the gallery on a phone.
    readonly property Settings.ConfigurationView configuration: Settings.ConfigurationView {
        window: root
        modules: [
            Settings.ConfigurationModule {
                moduleId: "general"
                text: "General"
                icon.name: "preferences-system"
                // Compiled when first shown, not with the window.
                page: () => Qt.createComponent(Qt.resolvedUrl("settings/GeneralSettingsPage.qml"))
            },
            Settings.ShortcutsConfigurationModule {
                application: GalleryApplication
            },
            Settings.SpellcheckingConfigurationModule {}
        ]
    }

    // A size chosen by the user comes back at the next start; not while rendering, nor in
    // the phone form, which has the phone's size.
    windowName: GalleryApplication.rendering || Tavinoro.Settings.isMobile ? "" : "Gallery"
    application: GalleryApplication
    width: 900
    height: 640
    visible: true
    title: "Velmora Gallery"

    Binding {
        target: GalleryApplication
        property: "configurationView"
        value: root.configuration
    }

    Component.onCompleted: {
        // The phone form on a phone's screen.
        if (Tavinoro.Settings.isMobile) {
            width = 360
            height = 760
        }
    }

    GridLayout {
        anchors.fill: parent
        columns: root.__narrow ? 1 : 3
        rowSpacing: 0
        columnSpacing: 0

        ListView {
            Layout.fillHeight: true
            Layout.preferredWidth: Tavinoro.Units.gridUnit * 10
            visible: !root.__narrow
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
            visible: !root.__narrow
        }

        QQC2.ToolBar {
            Layout.fillWidth: true
            visible: root.__narrow
            contentItem: QQC2.ComboBox {
                model: root.pages
                textRole: "title"
                currentIndex: root.currentIndex
                onActivated: index => root.currentIndex = index
            }
        }

        Loader {
            id: pageLoader

            Layout.fillWidth: true
            Layout.fillHeight: true
            source: root.pages[root.currentIndex].source
        }
    }
}
