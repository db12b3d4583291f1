import QtQuick
import QtMultimedia
import QtTest
import org.ovo.velmora.sounds

// Themes come from the runner (soundfixtures.cpp); nothing is heard, only the player's state
// is read.
Item {
    id: root

    width: 300
    height: 400

    Component {
        id: pickerComponent
        SoundsPicker {
            width: root.width
            height: root.height
        }
    }

    TestCase {
        name: "SoundsPicker"
        when: windowShown

        function makePicker(properties) {
            const picker = createTemporaryObject(pickerComponent, root, properties || {})
            waitForRendering(picker)
            return picker
        }

        function rowNames(picker) {
            const names = []
            for (let row = 0; row < picker.count; ++row)
                names.push(picker.itemAtIndex(row).text)
            return names.sort()
        }

        // A theme installed only in a system location, as usual, still lists the kind asked for.
        function test_kindOfSound_data() {
            return [
                { tag: "notifications by default", properties: {}, names: ["Chime", "Ding"] },
                { tag: "ringtones", properties: { notification: false }, names: ["Ring"] },
            ]
        }

        function test_kindOfSound(data) {
            const picker = makePicker(data.properties)
            compare(picker.theme, "freedesktop")
            compare(picker.model.theme, "freedesktop")
            compare(rowNames(picker), data.names)
        }

        function test_changingTheKindReloads() {
            const picker = makePicker()
            picker.notification = false
            compare(picker.model.notification, false)
            compare(rowNames(picker), ["Ring"])
        }

        function test_missingTheme() {
            const picker = makePicker({ theme: "absent" })
            compare(picker.count, 0)
            compare(picker.selectedUrl, "")
        }

        function test_selectedUrlFollowsTheCurrentRow() {
            const picker = makePicker({ theme: "flat" })
            compare(picker.currentIndex, 0)
            compare(picker.selectedUrl, picker.model.initialSourceUrl(0))
            verify(picker.selectedUrl !== "")
            picker.currentIndex = 1
            compare(picker.selectedUrl, picker.model.initialSourceUrl(1))
            compare(picker.audioPlayer.source, picker.selectedUrl)
        }

        // The other theme has as many sounds, so the current index stays 0 throughout.
        function test_selectedUrlFollowsAReload() {
            const picker = makePicker({ theme: "flat" })
            const before = picker.selectedUrl
            picker.theme = "other"
            compare(picker.currentIndex, 0)
            verify(picker.selectedUrl !== before)
            compare(picker.selectedUrl, picker.model.initialSourceUrl(0))
        }

        function test_selectedUrlFollowsDefaultSounds() {
            const picker = makePicker({ theme: "flat" })
            const last = picker.model.initialSourceUrl(1)
            const lastName = picker.itemAtIndex(1).text
            picker.model.defaultAudio = [lastName]
            compare(picker.selectedUrl, last)
        }

        function test_checkMarkOnTheCurrentRow() {
            const picker = makePicker({ theme: "flat" })
            compare(picker.itemAtIndex(0).icon.name, "object-select-symbolic")
            compare(picker.itemAtIndex(1).icon.name, "")
            picker.currentIndex = 1
            compare(picker.itemAtIndex(0).icon.name, "")
            compare(picker.itemAtIndex(1).icon.name, "object-select-symbolic")
        }

        function test_clickSelectsAndToggles() {
            const picker = makePicker({ theme: "flat" })
            const row = picker.itemAtIndex(1)
            const player = picker.audioPlayer
            compare(player.playbackState, MediaPlayer.StoppedState)
            mouseClick(row)
            compare(picker.selectedUrl, String(row.sourceUrl))
            compare(player.source, row.sourceUrl)
            tryCompare(player, "playbackState", MediaPlayer.PlayingState)
            // A click does not move the current row.
            compare(picker.currentIndex, 0)
            mouseClick(row)
            tryCompare(player, "playbackState", MediaPlayer.PausedState)
            mouseClick(row)
            tryCompare(player, "playbackState", MediaPlayer.PlayingState)
            player.stop()
        }

        function test_clickedRowStaysSelected() {
            const picker = makePicker({ theme: "flat" })
            const row = picker.itemAtIndex(1)
            mouseClick(row)
            picker.audioPlayer.stop()
            picker.currentIndex = 0
            compare(picker.selectedUrl, String(row.sourceUrl))
        }
    }
}
