import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates

GalleryPage {
    id: root

    title: "Delegates"

    QQC2.Label {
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

    QQC2.Label {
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
}
