import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.labs.components

Item {
    id: root

    width: 1000
    height: 800

    Component {
        id: pageComponent
        ImageMaximizeDelegate {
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

    TestCase {
        name: "ImageMaximizeDelegate"
        when: windowShown

        // Sizes change at once.
        function init() {
            Tavinoro.Units.longDuration = 0
        }

        function cleanup() {
            Tavinoro.Units.reset()
        }

        function makePage(properties) {
            return createTemporaryObject(pageComponent, root, properties || {})
        }

        function image(page) {
            return page.children[0]
        }

        function tempImage(page) {
            return image(page).children[0]
        }

        // The busy indicator, while one is made.
        function busyIndicator(page) {
            return page.children[1].item
        }

        // The box that fits the page less its padding, from the given size or the image's own.
        function expectedBox(page, width, height) {
            return { width: Math.min(width, page.width - 2 * page.padding),
                     height: Math.min(height, page.height - 2 * page.padding) }
        }

        function test_givenSizeFitsThePage_data() {
            return [
                { tag: "0", angle: 0, turned: false },
                { tag: "90", angle: 90, turned: true },
                { tag: "-90", angle: -90, turned: true },
                { tag: "270", angle: 270, turned: true },
                { tag: "180", angle: 180, turned: false },
                { tag: "-180", angle: -180, turned: false },
                { tag: "360", angle: 360, turned: false },
            ]
        }

        function test_givenSizeFitsThePage(data) {
            const page = makePage({ source: mediaFixtures.landscape.url, sourceWidth: 4000, sourceHeight: 3000,
                                    rotationAngle: data.angle })
            const box = expectedBox(page, 4000, 3000)
            compare(box.width, 980)
            compare(box.height, 780)
            compare(image(page).width, data.turned ? box.height : box.width)
            compare(image(page).height, data.turned ? box.width : box.height)
        }

        function test_rotationSwapsTheBox() {
            const page = makePage({ source: mediaFixtures.landscape.url, sourceWidth: 4000, sourceHeight: 3000 })
            page.rotationAngle += 90
            compare(image(page).width, 780)
            compare(image(page).height, 980)
            compare(image(page).transform[0].angle, 90)
        }

        function test_rotationAndZoomAnimate() {
            Tavinoro.Units.longDuration = 100
            const page = makePage({ source: mediaFixtures.landscape.url, sourceWidth: 4000, sourceHeight: 3000 })
            page.rotationAngle = 90
            page.scaleFactor = 2
            const rotation = image(page).transform[0]
            const scale = image(page).transform[1]
            verify(rotation.angle < 90)
            verify(scale.xScale < 2)
            verify(image(page).width > 780)
            tryCompare(rotation, "angle", 90)
            tryCompare(scale, "xScale", 2)
            tryCompare(scale, "yScale", 2)
            tryCompare(image(page), "width", 780)
        }

        function test_naturalSizeWithoutAGivenOne_data() {
            return [
                { tag: "smaller than the page", fixture: "landscape" },
                { tag: "larger than the page", fixture: "large", pageWidth: 500, pageHeight: 400 },
            ]
        }

        function test_naturalSizeWithoutAGivenOne(data) {
            const fixture = mediaFixtures[data.fixture]
            const page = makePage({ source: fixture.url })
            if (data.pageWidth) {
                page.width = data.pageWidth
                page.height = data.pageHeight
            }
            tryCompare(image(page), "status", Image.Ready)
            const box = expectedBox(page, fixture.width, fixture.height)
            compare(image(page).width, box.width)
            compare(image(page).height, box.height)
            verify(image(page).width <= fixture.width)
            verify(image(page).height <= fixture.height)
        }

        function test_temporaryImageUntilTheImageLoads() {
            const page = makePage({ tempSource: mediaFixtures.thumbnail.url, sourceWidth: 300, sourceHeight: 200 })
            tryCompare(tempImage(page), "status", Image.Ready)
            verify(tempImage(page).visible)
            compare(busyIndicator(page), null)
            compare(tempImage(page).width, 300)
            compare(tempImage(page).height, 200)
            page.source = mediaFixtures.landscape.url
            tryCompare(image(page), "status", Image.Ready)
            verify(!tempImage(page).visible)
        }

        function test_busyWhileNothingHasLoaded() {
            const page = makePage({ sourceWidth: 300, sourceHeight: 200 })
            verify(busyIndicator(page).visible)
            verify(busyIndicator(page).running)
            const busy = busyIndicator(page)
            const centre = busy.mapToItem(page, busy.width / 2, busy.height / 2)
            compare(centre.x, page.width / 2)
            compare(centre.y, page.height / 2)
            page.source = mediaFixtures.landscape.url
            tryCompare(image(page), "status", Image.Ready)
            compare(busyIndicator(page), null)
        }

        function test_pauseAndPlayTheAnimation() {
            const page = makePage({ source: mediaFixtures.landscape.url })
            verify(!image(page).paused)
            page.pause()
            verify(image(page).paused)
            page.play()
            verify(!image(page).paused)
        }

        function test_clicks_data() {
            return [
                { tag: "left on the image", button: Qt.LeftButton, onImage: true, background: 1, right: 0 },
                { tag: "left beside it", button: Qt.LeftButton, onImage: false, background: 1, right: 0 },
                { tag: "right on the image", button: Qt.RightButton, onImage: true, background: 0, right: 1 },
                { tag: "right beside it", button: Qt.RightButton, onImage: false, background: 0, right: 0 },
            ]
        }

        function test_clicks(data) {
            const page = makePage({ source: mediaFixtures.landscape.url })
            tryCompare(image(page), "status", Image.Ready)
            const background = createTemporaryObject(signalSpy, root, { target: page, signalName: "backgroundClicked" })
            const right = createTemporaryObject(signalSpy, root, { target: page, signalName: "itemRightClicked" })
            const box = image(page)
            const x = data.onImage ? box.x + box.width / 2 : 5
            const y = data.onImage ? box.y + box.height / 2 : 5
            mouseClick(page, x, y, data.button)
            compare(background.count, data.background)
            compare(right.count, data.right)
        }

        function test_rightClickFollowsTheZoomedImage() {
            const page = makePage({ source: mediaFixtures.landscape.url, scaleFactor: 3 })
            tryCompare(image(page), "status", Image.Ready)
            const right = createTemporaryObject(signalSpy, root, { target: page, signalName: "itemRightClicked" })
            const box = image(page)
            // Outside the unzoomed box, inside the zoomed one.
            mouseClick(page, box.x + box.width * 1.2, box.y + box.height / 2, Qt.RightButton)
            compare(right.count, 1)
        }
    }

    Component {
        id: signalSpy
        SignalSpy {}
    }
}
