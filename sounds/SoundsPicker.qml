import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtMultimedia
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.sounds
import org.ovo.velmora.delegates as Delegates

// The sounds of a sound theme, the current one checked; a click selects a sound and plays or
// pauses it.
ListView {
    id: root

    // Follows the current row, also when a reload or a reordering changes what it holds,
    // until the first click picks a row.
    property string selectedUrl: __modelRevision >= 0 ? soundsModel.initialSourceUrl(currentIndex) : ""
    property bool notification: true
    property alias theme: soundsModel.theme
    readonly property alias audioPlayer: player

    model: SoundsModel {
        id: soundsModel

        notification: root.notification
        theme: "freedesktop"
    }

    delegate: Delegates.RoundedItemDelegate {
        required property string ringtoneName
        required property url sourceUrl
        required property int index

        text: ringtoneName
        icon.name: ListView.isCurrentItem ? "object-select-symbolic" : ""
        // The 6.4 linter reports every id of the document as unqualified inside a delegate.
        onClicked: {
            root.selectedUrl = sourceUrl // qmllint disable unqualified
            if (player.playbackState === MediaPlayer.PlayingState) // qmllint disable unqualified
                player.pause() // qmllint disable unqualified
            else
                player.play() // qmllint disable unqualified
        }
    }

    property int __modelRevision: 0

    Connections {
        target: soundsModel

        function onModelReset() {
            root.__modelRevision++
        }
        function onDataChanged() {
            root.__modelRevision++
        }
    }

    MediaPlayer {
        id: player

        source: root.selectedUrl
        audioOutput: AudioOutput {}
    }
}
