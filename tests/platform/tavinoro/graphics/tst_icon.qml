import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Rectangle {
    id: root

    width: 200
    height: 200
    color: "#ffffff"

    Component {
        id: iconComponent
        Tavinoro.Icon {}
    }

    Component {
        id: themedIcon
        Tavinoro.Icon {
            property color textColor: "#c010a0"
            Tavinoro.Theme.textColor: textColor
            source: "go-down-symbolic"
            isMask: true
        }
    }

    TestCase {
        name: "Icon"
        when: windowShown

        // redblue.png: 16x8, left half red, right half blue.
        readonly property url fixture: Qt.resolvedUrl("redblue.png")
        readonly property real fixtureAspect: 2

        function createIcon(component, properties) {
            const icon = createTemporaryObject(component, root, properties)
            verify(icon)
            return icon
        }

        // The pixels of `item` that differ from the backdrop.
        function paintedPixels(item) {
            const image = grabImage(item)
            const painted = []
            for (let y = 0; y < image.height; ++y) {
                for (let x = 0; x < image.width; ++x) {
                    const pixel = image.pixel(x, y)
                    if (!Qt.colorEqual(pixel, root.color))
                        painted.push(pixel)
                }
            }
            return painted
        }

        // Every painted pixel is `color` laid over the backdrop at some opacity, and the
        // icon's solid parts show it unblended.
        function verifyPaintedIn(item, color) {
            const painted = paintedPixels(item)
            verify(painted.length > 0, "nothing painted")
            const bg = root.color
            const channels = [[bg.r, color.r], [bg.g, color.g], [bg.b, color.b]]
            let solid = 0
            for (const pixel of painted) {
                const values = [pixel.r, pixel.g, pixel.b]
                // Opacity from the channel where colour and backdrop differ most.
                let widest = 0
                for (let i = 1; i < 3; ++i) {
                    if (Math.abs(channels[i][1] - channels[i][0]) > Math.abs(channels[widest][1] - channels[widest][0]))
                        widest = i
                }
                const alpha = (values[widest] - channels[widest][0]) / (channels[widest][1] - channels[widest][0])
                for (let i = 0; i < 3; ++i) {
                    const expected = channels[i][0] + alpha * (channels[i][1] - channels[i][0])
                    verify(Math.abs(values[i] - expected) < 0.02,
                           "pixel " + pixel + " is not " + color + " over the backdrop")
                }
                if (alpha > 0.98)
                    ++solid
            }
            verify(solid > 0, "no pixel in " + color + " itself")
        }

        function test_source_data() {
            const path = fixture.toString().replace(/^file:\/\//, "")
            return [
                { tag: "theme name", source: "document-open", valid: true },
                { tag: "symbolic theme name", source: "go-down-symbolic", valid: true },
                { tag: "framework name of a theme icon", source: "arrow-up-symbolic", valid: true },
                { tag: "name no theme has, drawn", source: "dialog-close", valid: true },
                { tag: "file url", source: fixture, valid: true },
                { tag: "file url as string", source: fixture.toString(), valid: true },
                { tag: "absolute path", source: path, valid: true },
                { tag: "unknown name", source: "velmora-no-such-icon", valid: false },
                { tag: "empty", source: "", valid: false },
            ]
        }

        function test_source(data) {
            // Components ask for icons a machine may lack: that is not worth a word.
            failOnWarning(/.*/)
            const icon = createIcon(iconComponent, { source: data.source })
            compare(icon.valid, data.valid)
            compare(paintedPixels(icon).length > 0, data.valid)
        }

        function test_unusableUrl_data() {
            return [
                { tag: "missing file", source: Qt.resolvedUrl("velmora-missing.png"), warning: /Cannot read the icon/ },
                { tag: "not an image", source: Qt.resolvedUrl("CMakeLists.txt"), warning: /Cannot read the icon/ },
                { tag: "remote", source: "https://example.org/icon.png", warning: /must be local files/ },
            ]
        }

        // A URL names one particular file, so one that cannot be shown is a mistake worth a word.
        function test_unusableUrl(data) {
            ignoreWarning(data.warning)
            const icon = createIcon(iconComponent, { source: data.source })
            compare(icon.valid, false)
            compare(paintedPixels(icon).length, 0)
        }

        function test_validFollowsSource() {
            const icon = createIcon(iconComponent, { source: "document-open" })
            const spy = createTemporaryObject(signalSpyComponent, root, { target: icon, signalName: "validChanged" })
            icon.source = "velmora-no-such-icon"
            compare(icon.valid, false)
            compare(spy.count, 1)
            compare(paintedPixels(icon).length, 0)
            icon.source = fixture
            compare(icon.valid, true)
            compare(spy.count, 2)
        }

        function test_sizeKeepsAspect_data() {
            return [
                { tag: "implicit size", width: undefined, height: undefined },
                { tag: "wide box", width: 64, height: 20 },
                { tag: "tall box", width: 24, height: 60 },
            ]
        }

        // The image fills the item as far as its aspect allows, centred.
        function test_sizeKeepsAspect(data) {
            const properties = { source: fixture }
            if (data.width !== undefined) {
                properties.width = data.width
                properties.height = data.height
            }
            const icon = createIcon(iconComponent, properties)
            if (data.width === undefined) {
                compare(icon.implicitWidth, Tavinoro.Units.iconSizes.medium)
                compare(icon.implicitHeight, Tavinoro.Units.iconSizes.medium)
            }
            const shownWidth = Math.min(icon.width, icon.height * fixtureAspect)
            const shownHeight = shownWidth / fixtureAspect
            const left = (icon.width - shownWidth) / 2
            const top = (icon.height - shownHeight) / 2
            const middle = Math.floor(top + shownHeight / 2)
            const image = grabImage(icon)
            compare(image.pixel(Math.floor(left + 1), middle), Qt.rgba(1, 0, 0, 1))
            compare(image.pixel(Math.ceil(left + shownWidth - 2), middle), Qt.rgba(0, 0, 1, 1))
            if (top >= 2) {
                compare(image.pixel(Math.floor(icon.width / 2), Math.floor(top - 2)), root.color)
                compare(image.pixel(Math.floor(icon.width / 2), Math.ceil(top + shownHeight + 1)), root.color)
            }
            if (left >= 2) {
                compare(image.pixel(Math.floor(left - 2), middle), root.color)
                compare(image.pixel(Math.ceil(left + shownWidth + 1), middle), root.color)
            }
        }

        function test_colour_data() {
            return [
                { tag: "tinted symbolic", source: "go-down-symbolic", isMask: false, color: "#e01010" },
                { tag: "tinted colourful", source: "document-open", isMask: false, color: "#1040e0" },
                { tag: "tinted image", source: fixture, isMask: false, color: "#10a040" },
                { tag: "mask in colour", source: "go-down-symbolic", isMask: true, color: "#10a040" },
                { tag: "tinted drawn", source: "dialog-close", isMask: false, color: "#1040e0" },
                { tag: "tinted drawn in colour", source: "data-warning", isMask: false, color: "#1040e0" },
            ]
        }

        function test_colour(data) {
            const icon = createIcon(iconComponent, { source: data.source, isMask: data.isMask, color: data.color })
            verifyPaintedIn(icon, icon.color)
        }

        function test_untintedKeepsOwnColours() {
            const icon = createIcon(iconComponent, { source: fixture })
            const image = grabImage(icon)
            const middle = Math.floor(icon.height / 2)
            compare(image.pixel(2, middle), Qt.rgba(1, 0, 0, 1))
            compare(image.pixel(icon.width - 3, middle), Qt.rgba(0, 0, 1, 1))
        }

        function test_maskFollowsThemeText() {
            const icon = createIcon(themedIcon, {})
            verifyPaintedIn(icon, icon.textColor)
            icon.textColor = "#2080ff"
            verifyPaintedIn(icon, icon.textColor)
        }

        // A drawn icon in plain currentColor shows in the theme's text colour, like a mask; one
        // whose drawing gives currentColor a colour of its own keeps that colour.
        function test_drawnIconColours_data() {
            return [
                { tag: "plain", source: "dialog-close", textColour: true },
                { tag: "coloured", source: "data-error", textColour: false },
            ]
        }

        function test_drawnIconColours(data) {
            const icon = createIcon(themedIcon, { source: data.source, isMask: false })
            if (data.textColour) {
                verifyPaintedIn(icon, icon.textColor)
                return
            }
            const image = grabImage(icon)
            const centre = image.pixel(Math.floor(icon.width / 2), Math.floor(icon.height / 4))
            verify(!Qt.colorEqual(centre, icon.textColor) && !Qt.colorEqual(centre, root.color),
                   "the icon's own colour is " + centre)
            verifyPaintedIn(icon, centre)
        }

        function test_colourAnimates() {
            const icon = createIcon(iconComponent, { source: "go-down-symbolic", color: "#ff0000" })
            const animation = createTemporaryObject(colorAnimationComponent, root,
                                                    { target: icon, to: "#0000ff" })
            animation.start()
            tryCompare(animation, "running", false)
            verifyPaintedIn(icon, Qt.color("#0000ff"))
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    Component {
        id: colorAnimationComponent
        ColorAnimation {
            property: "color"
            duration: 50
        }
    }
}
