import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

GalleryPage {
    id: root

    title: "Components"
    scenes: ["message-dialog", "context-menu", "context-drawer", "context-dialog"]

    function showScene(name) {
        messageOpeners.itemAt(1).dialog.close()
        contextMenu.close()
        if (name === "message-dialog")
            messageOpeners.itemAt(1).dialog.open()
        else if (name === "context-menu")
            openContextMenu(ConvergentContextMenu.ContextMenu, menuOpeners.itemAt(1))
        else if (name === "context-drawer")
            openContextMenu(ConvergentContextMenu.BottomDrawer, menuOpeners.itemAt(2))
        else if (name === "context-dialog")
            openContextMenu(ConvergentContextMenu.Dialog, menuOpeners.itemAt(3))
    }

    // The menu in the given form (-1: the form factor's), under `opener`.
    function openContextMenu(mode, opener) {
        if (mode >= 0)
            contextMenu.displayMode = mode
        if (mode === ConvergentContextMenu.ContextMenu)
            contextMenu.popup(opener, Qt.point(0, opener.height))
        else
            contextMenu.popup(opener.QQC2.Overlay.overlay)
        // Back to the form factor's form for the next opening.
        contextMenu.displayMode = Qt.binding(() => Tavinoro.Settings.isMobile ? ConvergentContextMenu.BottomDrawer
                                                                             : ConvergentContextMenu.ContextMenu)
    }

    // Each run of the gallery asks its questions anew; answers go to the gallery's own
    // configuration file.
    readonly property string __session: String(Date.now())

    GalleryLabel {
        text: "Message dialogs: answer one with \u201cDo not show again\u201d checked, and the next click answers at once"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.largeSpacing

        Repeater {
            id: messageOpeners

            model: [
                { title: "Success", type: MessageDialog.Success, buttons: T.Dialog.Ok,
                  text: "The document was saved." },
                { title: "Warning", type: MessageDialog.Warning, buttons: T.Dialog.Ok | T.Dialog.Cancel,
                  text: "The file exists already. Replace it?" },
                { title: "Error", type: MessageDialog.Error, buttons: T.Dialog.Ok,
                  text: "The printer is out of paper." },
                { title: "Information", type: MessageDialog.Information, buttons: T.Dialog.Yes | T.Dialog.No,
                  text: "A newer version is available. Download it now?" },
            ]
            delegate: QQC2.Button {
                id: opener

                required property var modelData
                readonly property alias dialog: dialog

                text: modelData.title
                onClicked: dialog.openDialog()

                MessageDialog {
                    id: dialog

                    dialogType: opener.modelData.type
                    subtitle: opener.modelData.text
                    standardButtons: opener.modelData.buttons
                    dontShowAgainName: "gallery " + opener.modelData.title + " " + root.__session
                    onAccepted: {
                        answer.text = opener.modelData.title + ": accepted"
                        close()
                    }
                    onRejected: {
                        answer.text = opener.modelData.title + ": rejected"
                        close()
                    }
                    onDiscarded: answer.text = opener.modelData.title + ": discarded"
                }
            }
        }

        QQC2.Label {
            id: answer
            text: "No answer yet"
            opacity: 0.7
        }
    }

    GalleryLabel {
        text: "Avatars: initials in the colours of the style\u2019s palette, a picture, icons"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.largeSpacing

        Repeater {
            model: ["Alice Martin", "Bob", "Élodie Durand", "mary ann lee", "Иван Петров", "#general", "@ops", "Nan"]
            delegate: Avatar {
                required property string modelData
                name: modelData
            }
        }
        Avatar {
            name: "Portrait"
            source: Qt.resolvedUrl("../images/portrait.png")
        }
        // The icon theme here has no "user" icon, the avatars' default.
        Avatar {
            name: ""
            iconSource: "avatar-default-symbolic"
        }
        Avatar {
            name: "Alice Martin"
            initialsMode: Avatar.InitialsMode.UseIcon
            iconSource: "avatar-default-symbolic"
        }
        Avatar {
            name: "42"
            iconSource: "avatar-default-symbolic"
        }
    }

    GalleryLabel {
        text: "The Material palette (the colours a Material application gives names), and avatar buttons"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.largeSpacing

        Repeater {
            model: [
                { name: "Ada Lovelace", color: "#f44336" },
                { name: "Grace Hopper", color: "#9c27b0" },
                { name: "Linus", color: "#3f51b5" },
                { name: "Margaret Hamilton", color: "#03a9f4" },
                { name: "Katherine", color: "#009688" },
                { name: "Dennis Ritchie", color: "#8bc34a" },
                { name: "Barbara Liskov", color: "#ffeb3b" },
                { name: "Ken", color: "#ff9800" },
            ]
            delegate: Avatar {
                required property var modelData
                name: modelData.name
                color: modelData.color
            }
        }
        AvatarButton {
            implicitWidth: Tavinoro.Units.iconSizes.large
            implicitHeight: Tavinoro.Units.iconSizes.large
            name: "Alice Martin"
        }
        AvatarButton {
            implicitWidth: Tavinoro.Units.iconSizes.large
            implicitHeight: Tavinoro.Units.iconSizes.large
            name: "Portrait"
            source: Qt.resolvedUrl("../images/portrait.png")
        }
    }

    GalleryLabel {
        text: "Segmented buttons"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.gridUnit

        SegmentedButton {
            actions: [
                Tavinoro.Action { text: "Cut"; icon.name: "edit-cut" },
                Tavinoro.Action { text: "Copy"; icon.name: "edit-copy" },
                Tavinoro.Action { text: "Paste"; icon.name: "edit-paste"; enabled: false }
            ]
        }
        SegmentedButton {
            actions: [
                Tavinoro.Action {
                    text: "Bold"
                    icon.name: "format-text-bold"
                    checkable: true
                    checked: true
                    displayHint: Tavinoro.DisplayHint.IconOnly
                },
                Tavinoro.Action {
                    text: "Italic"
                    icon.name: "format-text-italic"
                    checkable: true
                    displayHint: Tavinoro.DisplayHint.IconOnly
                },
                Tavinoro.Action {
                    text: "Underline"
                    icon.name: "format-text-underline"
                    checkable: true
                    displayHint: Tavinoro.DisplayHint.IconOnly
                }
            ]
        }
        SegmentedButton {
            actions: [
                Tavinoro.Action { text: "Only one" }
            ]
        }
    }

    GalleryLabel {
        text: "Radio selectors: the marker slides to the chosen option"
    }

    // A selector takes the size a layout gives it.
    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.gridUnit

        RowLayout {
            RadioSelector {
                id: viewSelector
                actions: [
                    Tavinoro.Action { text: "List"; icon.name: "view-list-symbolic" },
                    Tavinoro.Action { text: "Icons"; icon.name: "view-grid-symbolic" },
                    Tavinoro.Action { text: "Tree"; icon.name: "view-continuous-symbolic" }
                ]
            }
        }
        QQC2.Label {
            text: "selectedIndex: " + viewSelector.selectedIndex
            opacity: 0.7
        }
    }

    RadioSelector {
        consistentWidth: true
            selectedIndex: 1
        actions: [
            Tavinoro.Action { text: "Day" },
            Tavinoro.Action { text: "Week" },
            Tavinoro.Action { text: "Month" }
        ]
    }

    GalleryLabel {
        text: "Floating buttons and a floating toolbar"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.gridUnit

        FloatingButton {
            icon.name: "list-add"
            text: "Add"
        }
        FloatingButton {
            icon.name: "document-edit-symbolic"
            text: "Edit"
            radius: Infinity
        }
        FloatingButton {
            icon.name: "mail-send-symbolic"
            text: "Send"
            radius: Infinity
            margins: Tavinoro.Units.smallSpacing
            enabled: false
        }
        DoubleFloatingButton {
            leadingAction: Tavinoro.Action {
                icon.name: "zoom-out-symbolic"
                tooltip: "Zoom out"
            }
            trailingAction: Tavinoro.Action {
                icon.name: "zoom-in-symbolic"
                tooltip: "Zoom in"
            }
        }
        DoubleFloatingButton {
            radius: Infinity
            leadingAction: Tavinoro.Action { icon.name: "media-skip-backward" }
            trailingAction: Tavinoro.Action { icon.name: "media-skip-forward" }
        }
        FloatingToolBar {
            contentItem: Tavinoro.ActionToolBar {
                actions: [
                    Tavinoro.Action { text: "Pen"; icon.name: "document-edit-symbolic" },
                    Tavinoro.Action { text: "Eraser"; icon.name: "edit-clear-symbolic" },
                    Tavinoro.Action { text: "Undo"; icon.name: "edit-undo" }
                ]
            }
        }
    }

    GalleryLabel {
        text: "Banners, one of each message type; close them, then show them again"
    }

    ColumnLayout {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.smallSpacing

        Repeater {
            id: banners

            model: [
                { type: Tavinoro.MessageType.Information, title: "", text: "A new version of the documents is available." },
                { type: Tavinoro.MessageType.Positive, title: "Saved", text: "The document was saved to your folder." },
                { type: Tavinoro.MessageType.Warning, title: "", text: "The disk is almost full. <a href=\"https://example.org/space\">Free some space</a>." },
                { type: Tavinoro.MessageType.Error, title: "Could not connect", text: "The server did not answer. Check your connection and try again." },
            ]
            delegate: Banner {
                required property var modelData
                required property int index

                Layout.fillWidth: true
                type: modelData.type
                title: modelData.title
                text: modelData.text
                showCloseButton: true
                visible: true
                actions: index === 3 ? [retryAction] : []
                onLinkActivated: link => bannerAnswer.text = "Link: " + link

                Tavinoro.Action {
                    id: retryAction
                    text: "Retry"
                    icon.name: "view-refresh"
                    onTriggered: bannerAnswer.text = "Retrying"
                }
            }
        }

        Flow {
            Layout.fillWidth: true
            spacing: Tavinoro.Units.smallSpacing

            QQC2.Button {
                text: "Show the banners again"
                onClicked: {
                    for (let i = 0; i < banners.count; ++i)
                        banners.itemAt(i).visible = true
                }
            }
            QQC2.Label {
                id: bannerAnswer
                opacity: 0.7
            }
        }
    }

    GalleryLabel {
        text: "A bottom drawer with a header, and a search field that lifts itself into a popup of results"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.largeSpacing

        QQC2.Button {
            text: "Open the bottom drawer"
            onClicked: drawer.open()

            BottomDrawer {
                id: drawer

                headerContentItem: Tavinoro.Heading {
                    level: 2
                    text: "Share the photo"
                }

                ColumnLayout {
                    spacing: 0

                    Repeater {
                        model: [
                            { text: "Send by email", icon: "mail-message-new" },
                            { text: "Copy the link", icon: "edit-copy" },
                            { text: "Print", icon: "document-print" },
                        ]
                        delegate: QQC2.ItemDelegate {
                            required property var modelData

                            Layout.fillWidth: true
                            text: modelData.text
                            icon.name: modelData.icon
                            onClicked: {
                                searchAnswer.text = "Drawer: " + modelData.text
                                drawer.close()
                            }
                        }
                    }
                }
            }
        }

        SearchPopupField {
            id: search

            width: Tavinoro.Units.gridUnit * 16
            autoAccept: true

            // Filtered as the user types; the field accepts at the third character.
            readonly property var cities: ["Amsterdam", "Athens", "Berlin", "Bratislava", "Brussels", "Bucharest",
                "Budapest", "Copenhagen", "Dublin", "Helsinki", "Lisbon", "Ljubljana", "London", "Luxembourg",
                "Madrid", "Oslo", "Paris", "Prague", "Riga", "Rome", "Sofia", "Stockholm", "Tallinn", "Valletta",
                "Vienna", "Vilnius", "Warsaw", "Zagreb"]
            property string query

            onAccepted: query = text

            ListView {
                model: search.cities.filter(city => city.toLowerCase().includes(search.query.toLowerCase()))
                delegate: QQC2.ItemDelegate {
                    required property string modelData

                    width: ListView.view.width
                    text: modelData
                    onClicked: {
                        searchAnswer.text = "Search: " + modelData
                        search.popup.close()
                    }
                }
            }
        }

        QQC2.Label {
            id: searchAnswer
            opacity: 0.7
        }
    }

    GalleryLabel {
        text: "A convergent context menu: a menu on the desktop, a bottom drawer on a phone, or a dialog"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.largeSpacing

        QQC2.Switch {
            text: "Phone (Settings.isMobile)"
            checked: Tavinoro.Settings.isMobile
            onToggled: Tavinoro.Settings.isMobile = checked
        }

        Repeater {
            id: menuOpeners

            model: [
                { text: "Open for this form factor", mode: -1 },
                { text: "As a menu", mode: ConvergentContextMenu.ContextMenu },
                { text: "As a drawer", mode: ConvergentContextMenu.BottomDrawer },
                { text: "As a dialog", mode: ConvergentContextMenu.Dialog },
            ]
            delegate: QQC2.Button {
                id: opener

                required property var modelData

                text: modelData.text
                onClicked: root.openContextMenu(modelData.mode, opener)
            }
        }

        QQC2.Label {
            id: menuAnswer
            text: "Chosen: nothing yet"
            opacity: 0.7
        }

        ConvergentContextMenu {
            id: contextMenu

            headerContentItem: Tavinoro.Heading {
                level: 2
                text: "holiday.jpg"
            }

            Tavinoro.Action {
                text: "Open"
                icon.name: "document-open"
                onTriggered: menuAnswer.text = "Chosen: Open"
            }
            Tavinoro.Action {
                text: "Rename"
                icon.name: "document-edit-symbolic"
                tooltip: "Give the file a new name"
                onTriggered: menuAnswer.text = "Chosen: Rename"
            }
            Tavinoro.Action {
                separator: true
            }
            Tavinoro.Action {
                text: "Share"
                icon.name: "emblem-shared-symbolic"
                Tavinoro.Action {
                    text: "By email"
                    onTriggered: menuAnswer.text = "Chosen: share by email"
                }
                Tavinoro.Action {
                    text: "As a link"
                    onTriggered: menuAnswer.text = "Chosen: share as a link"
                }
            }
            Tavinoro.Action {
                text: "Sort by"
                Tavinoro.Action {
                    text: "Name"
                    checkable: true
                    checked: true
                    autoExclusive: true
                    onTriggered: menuAnswer.text = "Chosen: sort by name"
                }
                Tavinoro.Action {
                    text: "Date"
                    checkable: true
                    autoExclusive: true
                    onTriggered: menuAnswer.text = "Chosen: sort by date"
                }
            }
            QQC2.Action {
                text: "Show hidden files"
                checkable: true
                onTriggered: menuAnswer.text = "Chosen: hidden files " + (checked ? "shown" : "hidden")
            }
            Tavinoro.Action {
                text: "Only for administrators"
                visible: false
            }
        }
    }
}
