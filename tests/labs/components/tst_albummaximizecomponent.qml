import QtQuick
import QtQuick.Controls as QQC2
import QtMultimedia
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.labs.components

Item {
    id: root

    width: 100
    height: 100

    Component {
        id: albumComponent
        AlbumMaximizeComponent {}
    }

    Component {
        id: imageEntry
        AlbumModelItem {
            type: AlbumModelItem.Image
        }
    }

    Component {
        id: videoEntry
        AlbumModelItem {
            type: AlbumModelItem.Video
            sourceWidth: 320
            sourceHeight: 240
        }
    }

    // The album's model as a list of entries: a JavaScript array would give its pages only
    // modelData, not the roles their required properties take.
    Component {
        id: entryList
        QtObject {
            property list<AlbumModelItem> entries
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
        id: downloadComponent
        DownloadAction {}
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }

    Tavinoro.ApplicationWindow {
        id: window

        width: 800
        height: 600
        visible: true

        TestCase {
            name: "AlbumMaximizeComponent"
            when: windowShown

            function initTestCase() {
                window.requestActivate()
                tryVerify(() => window.active)
            }

            function init() {
                Tavinoro.Units.longDuration = 0
            }

            function cleanup() {
                mouseMove(window.contentItem, window.width - 1, window.height - 1)
                Tavinoro.Units.reset()
                Tavinoro.Settings.reset()
            }

            // Entries from a list of "image" and "video" with optional captions.
            function makeModel(kinds, captions) {
                const entries = []
                for (let i = 0; i < kinds.length; ++i) {
                    const fixture = i % 2 ? mediaFixtures.portrait : mediaFixtures.landscape
                    const component = kinds[i] === "video" ? videoEntry : imageEntry
                    entries.push(createTemporaryObject(component, root, {
                        source: kinds[i] === "video" ? mediaFixtures.video.url : fixture.url,
                        caption: captions ? captions[i] : ""
                    }))
                }
                const list = createTemporaryObject(entryList, root)
                list.entries = entries
                return list.entries
            }

            function openAlbum(properties) {
                const album = createTemporaryObject(albumComponent, window, properties)
                album.open()
                tryCompare(album, "opened", true)
                return album
            }

            function view(album) {
                return album.content.children[0]
            }

            function previousButton(album) {
                return album.content.children[1]
            }

            function nextButton(album) {
                return album.content.children[2]
            }

            function action(album, iconName) {
                return Array.prototype.find.call(album.actions, action => action.icon.name === iconName)
            }

            function test_initialIndex_data() {
                return [
                    { tag: "default", initialIndex: -1, moved: 1, expected: 1 },
                    { tag: "given", initialIndex: 2, moved: 1, expected: 2 },
                ]
            }

            function test_initialIndex(data) {
                const album = openAlbum({ model: makeModel(["image", "image", "image"]),
                                          initialIndex: data.initialIndex })
                compare(album.currentIndex, data.initialIndex < 0 ? 0 : data.initialIndex)
                album.close()
                tryCompare(album, "opened", false)
                album.currentIndex = data.moved
                album.open()
                tryCompare(album, "opened", true)
                compare(album.currentIndex, data.expected)
            }

            function test_currentIndexSetBeforeOpening() {
                const album = createTemporaryObject(albumComponent, window, { model: makeModel(["image", "image", "image"]) })
                album.currentIndex = 2
                album.open()
                tryCompare(album, "opened", true)
                compare(album.currentIndex, 2)
                compare(album.currentItem.source, album.model[2].source)
            }

            // The page in view is the current one, also when it was chosen before opening.
            function test_currentPageInView_data() {
                return [
                    { tag: "first", initialIndex: 0 },
                    { tag: "middle", initialIndex: 1 },
                    { tag: "last", initialIndex: 2 },
                ]
            }

            function test_currentPageInView(data) {
                const album = openAlbum({ model: makeModel(["image", "image", "image"]), initialIndex: data.initialIndex })
                const list = view(album)
                compare(album.currentIndex, data.initialIndex)
                tryCompare(list, "contentX", album.currentItem.x)
                compare(list.indexAt(list.contentX + list.width / 2, list.contentY + list.height / 2), data.initialIndex)
            }

            function test_pagesFollowTheType() {
                const album = openAlbum({ model: makeModel(["image", "video"]) })
                compare(album.currentItem.type, AlbumModelItem.Image)
                verify(album.currentItem instanceof ImageMaximizeDelegate)
                compare(album.currentItem.width, view(album).width)
                compare(album.currentItem.height, view(album).height)
                album.currentIndex = 1
                verify(album.currentItem instanceof VideoMaximizeDelegate)
                compare(album.currentItem.type, AlbumModelItem.Video)
            }

            function test_oneEntryHasNoArrowsAndNoSwipe() {
                const album = openAlbum({ model: makeModel(["image"]) })
                verify(!previousButton(album).visible)
                verify(!nextButton(album).visible)
                verify(!view(album).interactive)
            }

            function test_arrowsFollowTheIndex() {
                const album = openAlbum({ model: makeModel(["image", "image", "image"]) })
                verify(!previousButton(album).visible)
                verify(nextButton(album).visible)
                compare(nextButton(album).icon.name, nextButton(album).mirrored ? "arrow-left" : "arrow-right")
                compare(previousButton(album).icon.name, previousButton(album).mirrored ? "arrow-right" : "arrow-left")
                compare(nextButton(album).Accessible.name, "Next image")
                compare(previousButton(album).Accessible.name, "Previous image")
                compare(nextButton(album).width, Tavinoro.Units.gridUnit * 2)
                compare(nextButton(album).height, Tavinoro.Units.gridUnit * 2)
                mouseClick(nextButton(album))
                compare(album.currentIndex, 1)
                verify(previousButton(album).visible)
                mouseClick(nextButton(album))
                compare(album.currentIndex, 2)
                verify(!nextButton(album).visible)
                mouseClick(previousButton(album))
                compare(album.currentIndex, 1)
            }

            function test_noArrowsOnMobile() {
                Tavinoro.Settings.isMobile = true
                const album = openAlbum({ model: makeModel(["image", "image", "image"]), initialIndex: 1 })
                verify(!previousButton(album).visible)
                verify(!nextButton(album).visible)
            }

            function test_keysPage() {
                const album = openAlbum({ model: makeModel(["image", "image"]) })
                const forward = view(album).effectiveLayoutDirection === Qt.RightToLeft ? Qt.Key_Left : Qt.Key_Right
                const back = forward === Qt.Key_Right ? Qt.Key_Left : Qt.Key_Right
                keyClick(forward)
                compare(album.currentIndex, 1)
                keyClick(forward)
                compare(album.currentIndex, 1)
                keyClick(back)
                compare(album.currentIndex, 0)
            }

            function test_mouseOverTheViewStopsSwipes() {
                const album = openAlbum({ model: makeModel(["image", "image"]) })
                const list = view(album)
                verify(list.interactive)
                mouseMove(list, list.width / 2, list.height / 2)
                tryCompare(list, "interactive", false)
                mouseDrag(list, list.width * 0.8, list.height / 2, -list.width * 0.6, 0)
                compare(album.currentIndex, 0)
            }

            function test_zoom_data() {
                return [
                    { tag: "in from 2.9", icon: "zoom-in", from: 2.9, to: 3 },
                    { tag: "in at 3", icon: "zoom-in", from: 3, to: 3 },
                    { tag: "in from 1", icon: "zoom-in", from: 1, to: 1.25 },
                    { tag: "out from 0.3", icon: "zoom-out", from: 0.3, to: 0.25 },
                    { tag: "out at 0.25", icon: "zoom-out", from: 0.25, to: 0.25 },
                    { tag: "out from 1", icon: "zoom-out", from: 1, to: 0.75 },
                ]
            }

            function test_zoom(data) {
                const album = openAlbum({ model: makeModel(["image", "video"]) })
                for (let index = 0; index < 2; ++index) {
                    album.currentIndex = index
                    album.currentItem.scaleFactor = data.from
                    action(album, data.icon).trigger()
                    fuzzyCompare(album.currentItem.scaleFactor, data.to, 1e-9)
                }
            }

            function test_rotationOnImagesOnly() {
                const album = openAlbum({ model: makeModel(["image", "video"]) })
                const left = action(album, "object-rotate-left")
                const right = action(album, "object-rotate-right")
                verify(left.visible && right.visible)
                right.trigger()
                right.trigger()
                compare(album.currentItem.rotationAngle, 180)
                left.trigger()
                left.trigger()
                left.trigger()
                compare(album.currentItem.rotationAngle, -90)
                album.currentIndex = 1
                verify(!left.visible)
                verify(!right.visible)
            }

            function test_actionOrder() {
                const album = openAlbum({ model: makeModel(["image"]) })
                const actions = Array.from(album.actions)
                compare(actions.map(action => action.icon.name),
                        ["zoom-in", "zoom-out", "object-rotate-left", "object-rotate-right", "add-subtitle", "document-save"])
                compare(actions.map(action => action.text),
                        ["Zoom in", "Zoom out", "Rotate left", "Rotate right", "Hide caption", "Save as"])
            }

            function test_caption_data() {
                return [
                    { tag: "with caption", showCaption: true, caption: "Beach", shown: true },
                    { tag: "empty caption", showCaption: true, caption: "", shown: false },
                    { tag: "captions off", showCaption: false, caption: "Beach", shown: false },
                ]
            }

            function test_caption(data) {
                const album = openAlbum({ model: makeModel(["image", "video"], [data.caption, data.caption]),
                                          showCaption: data.showCaption })
                for (let index = 0; index < 2; ++index) {
                    album.currentIndex = index
                    compare(action(album, "add-subtitle").visible, data.shown)
                    compare(album.footer.visible, data.shown)
                }
                if (data.shown) {
                    const label = album.footer.contentItem.contentItem.contentItem.children[0]
                    compare(label.text, data.caption)
                    compare(label.textFormat, TextEdit.PlainText)
                    tryVerify(() => album.footer.height > 0)
                }
            }

            function test_captionToggleAppliesToEveryPage() {
                const album = openAlbum({ model: makeModel(["image", "image"], ["One", "Two"]) })
                const toggle = action(album, "add-subtitle")
                compare(toggle.text, "Hide caption")
                toggle.trigger()
                verify(album.hideCaption)
                compare(toggle.text, "Show caption")
                verify(!album.footer.visible)
                verify(!album.footer.parent.visible)
                album.currentIndex = 1
                verify(toggle.visible)
                verify(!album.footer.visible)
                toggle.trigger()
                verify(album.footer.visible)
                compare(toggle.text, "Hide caption")
            }

            function test_saveAs() {
                const album = openAlbum({ model: makeModel(["image"]) })
                const spy = createTemporaryObject(signalSpy, root, { target: album, signalName: "saveItem" })
                action(album, "document-save").trigger()
                compare(spy.count, 1)
            }

            function test_pageClicks() {
                const album = openAlbum({ model: makeModel(["image"]) })
                const spy = createTemporaryObject(signalSpy, root, { target: album, signalName: "itemRightClicked" })
                const page = album.currentItem
                tryCompare(page.children[0], "status", Image.Ready)
                mouseClick(page, page.width / 2, page.height / 2, Qt.RightButton)
                compare(spy.count, 1)
                verify(album.opened)
                mouseClick(page, page.width / 2, page.height / 2, Qt.LeftButton)
                tryCompare(album, "opened", false)
            }

            // With the album's play action set, pages use it instead of their own.
            function test_nextPausesAndPlays_data() {
                return [
                    { tag: "page's own play action", albumActions: false, autoPlay: true, plays: true },
                    { tag: "album's play action", albumActions: true, autoPlay: true, plays: true },
                    { tag: "no auto-play", albumActions: true, autoPlay: false, plays: false },
                ]
            }

            function test_nextPausesAndPlays(data) {
                const play = createTemporaryObject(countingAction, root)
                const album = openAlbum({ model: makeModel(["video", "video"]), autoPlay: data.autoPlay,
                                          playAction: data.albumActions ? play : null })
                const first = album.currentItem
                first.play()
                tryCompare(first, "playbackState", MediaPlayer.PlayingState)
                mouseClick(nextButton(album))
                compare(album.currentIndex, 1)
                tryCompare(first, "playbackState", MediaPlayer.PausedState)
                const second = album.currentItem
                if (data.albumActions) {
                    compare(second.playAction, play)
                    compare(play.count, data.plays ? 1 : 0)
                    compare(second.playbackState, MediaPlayer.StoppedState)
                } else {
                    tryCompare(second, "playbackState", MediaPlayer.PlayingState)
                    second.pause()
                }
            }

            function test_keysNeitherPauseNorPlay() {
                const play = createTemporaryObject(countingAction, root)
                const pause = createTemporaryObject(countingAction, root)
                const album = openAlbum({ model: makeModel(["video", "video"]), playAction: play, pauseAction: pause })
                keyClick(view(album).effectiveLayoutDirection === Qt.RightToLeft ? Qt.Key_Left : Qt.Key_Right)
                compare(album.currentIndex, 1)
                compare(play.count, 0)
                compare(pause.count, 0)
            }

            function test_albumActionsReplaceThePagesOwn() {
                const play = createTemporaryObject(countingAction, root)
                const pause = createTemporaryObject(countingAction, root)
                const download = createTemporaryObject(downloadComponent, root)
                const album = openAlbum({ model: makeModel(["video"]) })
                const page = album.currentItem
                const ownPlay = page.playAction
                const ownPause = page.pauseAction
                const ownDownload = page.downloadAction
                verify(ownPlay && ownPause && ownDownload)
                album.playAction = play
                album.pauseAction = pause
                album.downloadAction = download
                compare(page.playAction, play)
                compare(page.pauseAction, pause)
                compare(page.downloadAction, download)
                album.playAction = null
                album.pauseAction = null
                compare(page.playAction, ownPlay)
                compare(page.pauseAction, ownPause)
            }

            function test_autoPlayPassedToVideoPages() {
                const album = openAlbum({ model: makeModel(["video"]), autoPlay: false })
                verify(!album.currentItem.autoPlay)
                album.autoPlay = true
                verify(album.currentItem.autoPlay)
            }

            function test_downloadAction_data() {
                return [
                    { tag: "-1", progress: -1, started: false, completed: false },
                    { tag: "0", progress: 0, started: false, completed: false },
                    { tag: "50", progress: 50, started: true, completed: false },
                    { tag: "100", progress: 100, started: true, completed: true },
                ]
            }

            function test_downloadAction(data) {
                const download = createTemporaryObject(downloadComponent, root)
                compare(download.progress, -1)
                compare(download.text, "Download")
                compare(download.icon.name, "download")
                download.progress = data.progress
                compare(download.started, data.started)
                compare(download.completed, data.completed)
            }

            function test_emptyAlbum() {
                const album = openAlbum({ model: [] })
                compare(album.currentItem, null)
                verify(!previousButton(album).visible)
                verify(!nextButton(album).visible)
                verify(!action(album, "object-rotate-left").visible)
                verify(!action(album, "add-subtitle").visible)
                action(album, "zoom-in").trigger()
                verify(!album.footer.visible)
            }
        }
    }
}
