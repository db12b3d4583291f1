import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates

GalleryPage {
    id: root

    title: "Delegates"

    GalleryLabel {
        text: "Rounded rows in a list; the second row is current"
    }

    ListView {
        Layout.fillWidth: true
        implicitHeight: contentHeight
        interactive: false
        currentIndex: 1
        Tavinoro.Theme.colorSet: Tavinoro.Theme.View
        Tavinoro.Theme.inherit: false
        model: [
            { text: "Documents", icon: "folder-documents" },
            { text: "Pictures", icon: "folder-pictures" },
            { text: "Music", icon: "folder-music" },
            { text: "Downloads", icon: "folder-download" },
        ]
        delegate: RoundedItemDelegate {
            required property int index
            required property var modelData
            text: modelData.text
            icon.name: modelData.icon
        }
    }

    GalleryLabel {
        text: "States"
    }

    GridLayout {
        columns: 2
        columnSpacing: Tavinoro.Units.largeSpacing

        RoundedItemDelegate {
            Layout.fillWidth: true
            text: "Icon and text"
            icon.name: "document-open"
        }
        RoundedItemDelegate {
            Layout.fillWidth: true
            text: "Highlighted"
            icon.name: "starred"
            highlighted: true
        }
        RoundedItemDelegate {
            Layout.fillWidth: true
            text: "Checked"
            icon.name: "emblem-default"
            checkable: true
            checked: true
        }
        RoundedItemDelegate {
            Layout.fillWidth: true
            text: "Disabled"
            icon.name: "edit-delete"
            enabled: false
        }
        RoundedItemDelegate {
            Layout.fillWidth: true
            text: "Hovered by a drag"
            icon.name: "folder"
            dropAreaHovered: true
        }
        RoundedItemDelegate {
            id: subtitleRow
            Layout.fillWidth: true
            text: "With a subtitle"
            icon.name: "user-home"
            contentItem: SubtitleContentItem {
                itemDelegate: subtitleRow
                subtitle: "A second, smaller line"
            }
        }
    }

    // Three columns side by side where there is room, else one above the other.
    GridLayout {
        Layout.fillWidth: true
        columns: root.availableWidth < Tavinoro.Units.gridUnit * 30 ? 1 : 3
        columnSpacing: Tavinoro.Units.largeSpacing
        rowSpacing: Tavinoro.Units.largeSpacing

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1

            GalleryLabel {
                text: "Check rows"
            }
            CheckDelegate {
                Layout.fillWidth: true
                text: "Wi-Fi"
                icon.name: "network-wireless"
                checked: true
            }
            CheckDelegate {
                Layout.fillWidth: true
                text: "Bluetooth"
                icon.name: "preferences-system-bluetooth"
            }
            CheckDelegate {
                Layout.fillWidth: true
                text: "Airplane mode"
                icon.name: "network-offline"
                enabled: false
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1

            GalleryLabel {
                text: "One of many: radio rows in a group"
            }
            QQC2.ButtonGroup {
                id: sizeGroup
            }
            Repeater {
                model: ["Small", "Medium", "Large"]
                RadioDelegate {
                    required property string modelData
                    Layout.fillWidth: true
                    text: modelData
                    checked: modelData === "Medium"
                    QQC2.ButtonGroup.group: sizeGroup
                }
            }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignTop
            Layout.preferredWidth: 1

            GalleryLabel {
                text: "Unread rows"
            }
            ListView {
                Layout.fillWidth: true
                implicitHeight: contentHeight
                interactive: false
                currentIndex: -1
                Tavinoro.Theme.colorSet: Tavinoro.Theme.View
                Tavinoro.Theme.inherit: false
                model: ListModel {
                    ListElement { sender: "Ada"; subject: "Minutes of Monday"; unread: true }
                    ListElement { sender: "Brook"; subject: "Lunch?"; unread: false }
                    ListElement { sender: "Cyril"; subject: "New build is out"; unread: true }
                }
                delegate: IndicatorItemDelegate {
                    id: message
                    required property string sender
                    required property string subject
                    text: sender
                    icon.name: unread ? "mail-mark-unread" : "mail-mark-read"
                    contentItem: SubtitleContentItem {
                        itemDelegate: message
                        subtitle: message.subject
                        bold: message.unread
                    }
                }
            }
        }
    }
}
