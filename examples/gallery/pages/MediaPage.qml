pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Dialogs
import QtQuick.Layouts
import QtMultimedia
import Qt.labs.platform as Platform
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.gallery
import org.ovo.velmora.labs.components
import org.ovo.velmora.sounds

GalleryPage {
    id: root

    title: "Media"

    property list<AlbumModelItem> album: [
        AlbumModelItem {
            source: Qt.resolvedUrl("../images/beach.png")
            caption: "The beach at dawn, before the first swimmers came down the dunes."
        },
        AlbumModelItem {
            source: Qt.resolvedUrl("../images/hills.png")
            caption: "Hills behind the village"
        },
        AlbumModelItem {
            source: Qt.resolvedUrl("../images/portrait.png")
        },
        // Not downloaded yet: the page offers its download, which this gallery only pretends.
        AlbumModelItem {
            type: AlbumModelItem.Video
            tempSource: Qt.resolvedUrl("../images/beach.png")
            caption: "A video of the waves"
        }
    ]

    GalleryLabel {
        text: "An album: click a picture to open it there; arrows, keys, zoom, rotation, caption and Save as"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.largeSpacing

        Repeater {
            model: root.album
            delegate: QQC2.AbstractButton {
                id: thumbnail

                required property AlbumModelItem modelData
                required property int index

                implicitWidth: Tavinoro.Units.gridUnit * 6
                implicitHeight: Tavinoro.Units.gridUnit * 4
                Accessible.name: modelData.caption
                onClicked: {
                    albumViewer.initialIndex = index
                    albumViewer.open()
                }

                contentItem: Image {
                    source: thumbnail.modelData.type === AlbumModelItem.Video ? thumbnail.modelData.tempSource
                                                                             : thumbnail.modelData.source
                    fillMode: Image.PreserveAspectCrop
                    sourceSize.width: thumbnail.width

                    Tavinoro.Icon {
                        anchors.centerIn: parent
                        width: Tavinoro.Units.iconSizes.medium
                        height: width
                        visible: thumbnail.modelData.type === AlbumModelItem.Video
                        source: "media-playback-start"
                    }
                }
            }
        }
    }

    GalleryLabel {
        text: "Video pages: not downloaded yet, and downloading"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.largeSpacing

        VideoMaximizeDelegate {
            width: Tavinoro.Units.gridUnit * 16
            height: Tavinoro.Units.gridUnit * 10
            source: ""
            tempSource: Qt.resolvedUrl("../images/beach.png")
            sourceWidth: 0
            sourceHeight: 0
            caption: ""
            downloadAction: pretendDownload
        }

        VideoMaximizeDelegate {
            width: Tavinoro.Units.gridUnit * 16
            height: Tavinoro.Units.gridUnit * 10
            source: ""
            tempSource: Qt.resolvedUrl("../images/hills.png")
            sourceWidth: 0
            sourceHeight: 0
            caption: ""
            downloadAction: DownloadAction {
                progress: 40
            }
        }
    }

    GalleryLabel {
        text: "A sound picker over the gallery's own sound theme: click a sound to hear it, again to pause"
    }

    QQC2.Switch {
        id: notificationSwitch

        text: "Notification sounds"
        checked: true
    }

    QQC2.Frame {
        Layout.preferredWidth: Tavinoro.Units.gridUnit * 16
        Layout.preferredHeight: Tavinoro.Units.gridUnit * 9
        padding: 0

        SoundsPicker {
            id: picker

            anchors.fill: parent
            clip: true
            theme: "velmora-gallery"
            notification: notificationSwitch.checked
        }
    }

    QQC2.Label {
        text: "Selected: " + picker.selectedUrl.substring(picker.selectedUrl.lastIndexOf("/") + 1)
              + (picker.audioPlayer.playbackState === MediaPlayer.PlayingState ? " (playing)" : "")
    }

    AlbumMaximizeComponent {
        id: albumViewer

        title: currentItem ? root.__fileName(root.album[currentIndex]) : ""
        subtitle: (currentIndex + 1) + " of " + root.album.length
        model: root.album
        downloadAction: pretendDownload
        onSaveItem: {
            const entry = root.album[currentIndex]
            saveDialog.source = entry.type === AlbumModelItem.Video ? entry.tempSource : entry.source
            saveDialog.selectedFile = saveDialog.currentFolder + "/" + GalleryFiles.safeFileName(root.__fileName(entry))
            saveDialog.open()
        }
    }

    FileDialog {
        id: saveDialog

        property url source

        fileMode: FileDialog.SaveFile
        currentFolder: Platform.StandardPaths.writableLocation(Platform.StandardPaths.PicturesLocation)
        onAccepted: {
            if (!GalleryFiles.saveCopy(source, selectedFile))
                applicationWindow().showPassiveNotification("The copy could not be saved") // qmllint disable unqualified
        }
    }

    DownloadAction {
        id: pretendDownload

        onTriggered: progress = 1
    }

    Timer {
        running: pretendDownload.started && !pretendDownload.completed
        interval: 100
        repeat: true
        onTriggered: pretendDownload.progress = Math.min(100, pretendDownload.progress + 5)
    }

    function __fileName(entry: AlbumModelItem): string {
        const url = entry.type === AlbumModelItem.Video ? "waves.ogv" : entry.source
        return url.substring(url.lastIndexOf("/") + 1)
    }
}
