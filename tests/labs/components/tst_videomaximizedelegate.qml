import QtQuick
import QtQuick.Controls as QQC2
import QtMultimedia
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.labs.components

// Nothing is decoded or heard here: only what the page shows for the player's state.
Item {
    id: root

    width: 1000
    height: 800

    Component {
        id: pageComponent
        VideoMaximizeDelegate {
            width: root.width
            height: root.height
            padding: 10
            source: ""
            sourceWidth: 0
            sourceHeight: 0
            tempSource: ""
            caption: ""
        }
    }

    Component {
        id: countingAction
        Tavinoro.Action {
            property int count: 0
            onTriggered: count++
        }
    }

    Component {
        id: countingDownload
        DownloadAction {
            property int count: 0
            onTriggered: count++
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    // A page as the delegate of a view, for the rule that plays the current page.
    Component {
        id: viewComponent
        ListView {
            property Tavinoro.Action playAction
            property bool autoPlay: true

            width: root.width
            height: root.height
            orientation: ListView.Horizontal
            model: 2
            delegate: VideoMaximizeDelegate {
                required property int index

                width: ListView.view.width
                height: ListView.view.height
                source: ""
                sourceWidth: 320
                sourceHeight: 240
                tempSource: ""
                caption: ""
                autoPlay: ListView.view.autoPlay
                playAction: ListView.view.playAction
            }
        }
    }

    TestCase {
        name: "VideoMaximizeDelegate"
        when: windowShown

        function init() {
            Tavinoro.Units.longDuration = 0
        }

        function cleanup() {
            mouseMove(root, root.width - 1, root.height - 1)
            Tavinoro.Units.reset()
        }

        function makePage(properties) {
            return createTemporaryObject(pageComponent, root, properties || {})
        }

        function video(page) {
            return page.children[0]
        }

        // After the video output of the Video item itself.
        function tempImage(page) {
            return video(page).children[1]
        }

        function progressBar(page) {
            return video(page).children[2]
        }

        function downloadButton(page) {
            return video(page).children[3]
        }

        function controlsBar(page) {
            return video(page).children[4]
        }

        function playButton(page) {
            return controlsBar(page).contentItem.children[0]
        }

        function volumeButton(page) {
            return controlsBar(page).contentItem.children[3]
        }

        function volumePopup(page) {
            return Array.prototype.find.call(volumeButton(page).data, object => object instanceof QQC2.Popup)
        }

        function volumeSlider(page) {
            return volumePopup(page).contentItem.children[0]
        }

        function test_timeString_data() {
            return [
                { tag: "zero", ms: 0, text: "00:00:00" },
                { tag: "one of each", ms: 3723000, text: "01:02:03" },
                { tag: "just under a minute", ms: 59999, text: "00:00:59" },
                { tag: "a hundred hours", ms: 360000000, text: "100:00:00" },
            ]
        }

        function test_timeString(data) {
            const page = makePage()
            compare(page.getTimeString(data.ms), data.text)
        }

        function test_formatTimer() {
            const page = makePage()
            compare(page.formatTimer(7), "07")
            compare(page.formatTimer(42), 42)
        }

        function test_givenSizeFitsThePage() {
            const page = makePage({ sourceWidth: 4000, sourceHeight: 300 })
            compare(video(page).width, 980)
            compare(video(page).height, 300)
        }

        function test_unknownSizeGetsRoomForTheButton_data() {
            return [
                { tag: "no temporary image", fixture: "", fallback: true },
                { tag: "small temporary image", fixture: "thumbnail", fallback: true },
                { tag: "large temporary image", fixture: "large", fallback: false },
                { tag: "temporary image wider than the page", fixture: "large", fallback: false, pageWidth: 500 },
            ]
        }

        function test_unknownSizeGetsRoomForTheButton(data) {
            const fixture = data.fixture ? mediaFixtures[data.fixture] : null
            const page = makePage({ tempSource: fixture ? fixture.url : "" })
            if (data.pageWidth)
                page.width = data.pageWidth
            if (fixture)
                tryCompare(tempImage(page), "status", Image.Ready)
            const fallback = Tavinoro.Units.gridUnit * 10
            const room = { width: page.width - 2 * page.padding, height: page.height - 2 * page.padding }
            compare(video(page).width, Math.min(data.fallback ? fallback : fixture.width, room.width))
            compare(video(page).height, Math.min(data.fallback ? fallback : fixture.height, room.height))
            if (fixture) {
                verify(tempImage(page).width <= video(page).width)
                verify(tempImage(page).height <= video(page).height)
            }
            const button = downloadButton(page)
            verify(button.visible)
            verify(button.x >= 0 && button.x + button.width <= video(page).width)
            verify(button.y >= 0 && button.y + button.height <= video(page).height)
        }

        function test_downloadProgress_data() {
            return [
                { tag: "given size, not started", sized: true, progress: -1, button: true, bar: false },
                { tag: "given size, at 0", sized: true, progress: 0, button: true, bar: false },
                { tag: "given size, half way", sized: true, progress: 50, button: false, bar: true },
                { tag: "given size, done", sized: true, progress: 100, button: false, bar: false },
                { tag: "unknown size, not started", sized: false, progress: -1, button: true, bar: false },
                { tag: "unknown size, half way", sized: false, progress: 50, button: false, bar: true },
                { tag: "unknown size, done", sized: false, progress: 100, button: false, bar: false },
            ]
        }

        function test_downloadProgress(data) {
            const page = makePage(data.sized ? { sourceWidth: 640, sourceHeight: 480 } : {})
            page.downloadAction.progress = data.progress
            compare(downloadButton(page).visible, data.button)
            compare(progressBar(page).visible, data.bar)
            compare(progressBar(page).value, Math.max(0, data.progress))
            compare(progressBar(page).width, video(page).width * 0.8)
        }

        function test_temporaryImageWhileNotAvailable() {
            const page = makePage({ tempSource: mediaFixtures.thumbnail.url, sourceWidth: 640, sourceHeight: 480 })
            tryCompare(tempImage(page), "status", Image.Ready)
            verify(tempImage(page).visible)
            compare(tempImage(page).width, 640)
            page.source = mediaFixtures.video.url
            verify(!tempImage(page).visible)
            verify(!downloadButton(page).visible)
        }

        function test_downloadButtonTriggersTheAction() {
            const action = createTemporaryObject(countingDownload, root)
            const page = makePage({ sourceWidth: 640, sourceHeight: 480, downloadAction: null })
            verify(!downloadButton(page).visible)
            page.downloadAction = action
            verify(downloadButton(page).visible)
            compare(downloadButton(page).icon.name, "download")
            compare(downloadButton(page).icon.width, Tavinoro.Units.iconSizes.large)
            mouseClick(downloadButton(page))
            compare(action.count, 1)
        }

        function test_ownDownloadActionPlays() {
            const page = makePage({ sourceWidth: 640, sourceHeight: 480 })
            compare(page.downloadAction.text, "Download")
            compare(page.downloadAction.icon.name, "download")
            page.source = mediaFixtures.video.url
            page.downloadAction.trigger()
            tryCompare(page, "playbackState", MediaPlayer.PlayingState)
            page.pause()
        }

        function test_playButtonFollowsTheState() {
            const page = makePage({ sourceWidth: 640, sourceHeight: 480, source: mediaFixtures.video.url })
            const button = playButton(page)
            compare(page.playbackState, MediaPlayer.StoppedState)
            compare(button.icon.name, "media-playback-start")
            compare(button.action, page.playAction)
            page.play()
            tryCompare(page, "playbackState", MediaPlayer.PlayingState)
            compare(button.icon.name, "media-playback-pause")
            compare(button.action, page.pauseAction)
            mouseMove(video(page), 10, 10)
            tryCompare(controlsBar(page), "visible", true)
            mouseClick(button)
            tryCompare(page, "playbackState", MediaPlayer.PausedState)
            compare(button.icon.name, "media-playback-start")
        }

        function test_playButtonUsesTheGivenActions() {
            const play = createTemporaryObject(countingAction, root)
            const page = makePage({ sourceWidth: 640, sourceHeight: 480, source: mediaFixtures.video.url,
                                    playAction: play })
            compare(playButton(page).action, play)
            mouseMove(video(page), 10, 10)
            tryCompare(controlsBar(page), "visible", true)
            mouseClick(playButton(page))
            compare(play.count, 1)
            compare(page.playbackState, MediaPlayer.StoppedState)
        }

        function test_mute_data() {
            return [
                { tag: "after the slider", slider: 0.4, restored: 0.4 },
                { tag: "slider never moved", slider: -1, restored: 1 },
            ]
        }

        function test_mute(data) {
            const page = makePage({ sourceWidth: 640, sourceHeight: 480 })
            const player = video(page)
            const button = volumeButton(page)
            if (data.slider >= 0) {
                const slider = volumeSlider(page)
                slider.value = data.slider
                slider.moved()
                compare(player.volume, data.slider)
            }
            verify(player.volume > 0)
            compare(button.icon.name, "player-volume")
            button.clicked()
            compare(player.volume, 0)
            compare(button.icon.name, "player-volume-muted")
            button.clicked()
            compare(player.volume, data.restored)
            compare(button.icon.name, "player-volume")
        }

        function test_controlsBarStaysASecondAfterThePointerLeaves() {
            const page = makePage({ sourceWidth: 640, sourceHeight: 480 })
            const bar = controlsBar(page)
            verify(!bar.visible)
            mouseMove(video(page), 100, 100)
            tryCompare(bar, "visible", true)
            compare(bar.width, video(page).width)
            compare(bar.y + bar.height, video(page).height)
            const left = Date.now()
            mouseMove(root, 2, 2)
            verify(bar.visible)
            tryCompare(bar, "visible", false, 3000)
            verify(Date.now() - left >= 1000)
        }

        function test_volumePopupStaysHalfASecondAfterThePointerLeaves() {
            const page = makePage({ sourceWidth: 640, sourceHeight: 480 })
            mouseMove(video(page), 100, 100)
            tryCompare(controlsBar(page), "visible", true)
            const button = volumeButton(page)
            const popup = volumePopup(page)
            mouseMove(button)
            tryCompare(popup, "visible", true)
            compare(popup.width, button.width)
            compare(popup.y, -popup.height)
            compare(popup.closePolicy, QQC2.Popup.NoAutoClose)
            compare(button.QQC2.ToolTip.text, "Volume")
            const left = Date.now()
            mouseMove(root, 2, 2)
            verify(popup.visible)
            tryCompare(popup, "visible", false, 3000)
            verify(Date.now() - left >= 500)
            // The bar outlasts the popup.
            verify(controlsBar(page).visible)
        }

        function test_clicks_data() {
            return [
                { tag: "left on the video", button: Qt.LeftButton, onVideo: true, background: 1, right: 0 },
                { tag: "left beside it", button: Qt.LeftButton, onVideo: false, background: 1, right: 0 },
                { tag: "right on the video", button: Qt.RightButton, onVideo: true, background: 0, right: 1 },
                { tag: "right beside it", button: Qt.RightButton, onVideo: false, background: 0, right: 0 },
            ]
        }

        function test_clicks(data) {
            const page = makePage({ sourceWidth: 640, sourceHeight: 480, source: mediaFixtures.video.url })
            const background = createTemporaryObject(signalSpy, root, { target: page, signalName: "backgroundClicked" })
            const right = createTemporaryObject(signalSpy, root, { target: page, signalName: "itemRightClicked" })
            const box = video(page)
            const x = data.onVideo ? box.x + box.width / 2 : 5
            const y = data.onVideo ? box.y + box.height / 3 : 5
            mouseClick(page, x, y, data.button)
            compare(background.count, data.background)
            compare(right.count, data.right)
        }

        function test_zoomScalesTheVideo() {
            const page = makePage({ sourceWidth: 640, sourceHeight: 480 })
            page.scaleFactor = 1.5
            const scale = video(page).transform[0]
            compare(scale.xScale, 1.5)
            compare(scale.yScale, 1.5)
            compare(scale.origin.x, 320)
            compare(scale.origin.y, 240)
        }

        function test_availableSourcePlaysTheCurrentPage_data() {
            return [
                { tag: "current page", row: 0, autoPlay: true, count: 1 },
                { tag: "other page", row: 1, autoPlay: true, count: 0 },
                { tag: "no auto-play", row: 0, autoPlay: false, count: 0 },
            ]
        }

        function test_availableSourcePlaysTheCurrentPage(data) {
            const play = createTemporaryObject(countingAction, root)
            const view = createTemporaryObject(viewComponent, root, { playAction: play, autoPlay: data.autoPlay,
                                                                      cacheBuffer: root.width * 2 })
            tryVerify(() => view.itemAtIndex(data.row) !== null)
            compare(view.currentIndex, 0)
            view.itemAtIndex(data.row).source = mediaFixtures.video.url
            compare(play.count, data.count)
        }
    }
}
