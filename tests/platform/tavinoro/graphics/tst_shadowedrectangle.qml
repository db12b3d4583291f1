import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Rectangle {
    id: root

    width: 240
    height: 200
    color: "#ffffff"

    Component {
        id: boxComponent
        Tavinoro.ShadowedRectangle {
            x: 60
            y: 50
            width: 80
            height: 60
            color: "#2050c0"
        }
    }

    Component {
        id: linkedCorners
        Tavinoro.ShadowedRectangle {
            x: 60
            y: 50
            width: 80
            height: 60
            color: "#2050c0"
            corners.topRightRadius: corners.topLeftRadius
        }
    }

    Component {
        id: withChild
        Tavinoro.ShadowedRectangle {
            x: 60
            y: 50
            width: 80
            height: 60
            radius: 10
            color: "#2050c0"
            Rectangle {
                anchors.centerIn: parent
                width: 20
                height: 20
                color: "#e02020"
            }
        }
    }

    Component {
        id: signalSpyComponent
        SignalSpy {}
    }

    TestCase {
        name: "ShadowedRectangle"
        when: windowShown

        function createBox(component, properties, corners) {
            const box = createTemporaryObject(component, root, properties)
            verify(box)
            for (const name in corners)
                box.corners[name] = corners[name]
            return box
        }

        function colourNear(actual, expected) {
            return Math.abs(actual.r - expected.r) < 0.02 && Math.abs(actual.g - expected.g) < 0.02
                && Math.abs(actual.b - expected.b) < 0.02
        }

        function verifyColour(image, x, y, expected, what) {
            const actual = image.pixel(x, y)
            verify(colourNear(actual, expected), what + " at " + x + "," + y + " is " + actual + ", not " + expected)
        }

        // Pixel one in from each corner: top-left, top-right, bottom-right, bottom-left.
        function cornerPixels(box) {
            return [[1, 1], [box.width - 2, 1], [box.width - 2, box.height - 2], [1, box.height - 2]]
        }

        function test_corners_data() {
            return [
                { tag: "square", radius: 0, corners: {}, rounded: [false, false, false, false] },
                { tag: "radius", radius: 12, corners: {}, rounded: [true, true, true, true] },
                { tag: "top left only", radius: 0, corners: { topLeftRadius: 12 }, rounded: [true, false, false, false] },
                { tag: "bottom right only", radius: 0, corners: { bottomRightRadius: 12 }, rounded: [false, false, true, false] },
                { tag: "bottom left only", radius: 0, corners: { bottomLeftRadius: 12 }, rounded: [false, false, false, true] },
                { tag: "corner overrides radius", radius: 12, corners: { topRightRadius: 0 }, rounded: [true, false, true, true] },
            ]
        }

        function test_corners(data) {
            const box = createBox(boxComponent, { radius: data.radius }, data.corners)
            const image = grabImage(box)
            const corners = cornerPixels(box)
            for (let i = 0; i < 4; ++i) {
                verifyColour(image, corners[i][0], corners[i][1], data.rounded[i] ? root.color : box.color,
                             "corner " + i)
            }
            verifyColour(image, box.width / 2, box.height / 2, box.color, "centre")
        }

        function test_fullyRound_data() {
            return [
                { tag: "circle, infinite radius", width: 60, height: 60, radius: Infinity },
                { tag: "circle, huge radius", width: 60, height: 60, radius: 1000 },
                { tag: "pill, infinite radius", width: 100, height: 40, radius: Infinity },
            ]
        }

        // A radius beyond half the shorter side rounds each end into a half circle.
        function test_fullyRound(data) {
            const box = createBox(boxComponent, { width: data.width, height: data.height, radius: data.radius })
            const image = grabImage(box)
            const r = Math.min(data.width, data.height) / 2
            // Centre of the top-left arc, and points on its 45° line just off the circle.
            const cx = r
            const cy = r
            const outside = (r + 2) * Math.SQRT1_2
            const inside = (r - 2) * Math.SQRT1_2
            verifyColour(image, Math.floor(cx - outside), Math.floor(cy - outside), root.color, "outside the arc")
            verifyColour(image, Math.floor(cx - inside), Math.floor(cy - inside), box.color, "inside the arc")
            verifyColour(image, Math.floor(data.width - cx + outside), Math.floor(data.height - cy + outside), root.color,
                         "outside the opposite arc")
            verifyColour(image, data.width / 2, data.height / 2, box.color, "centre")
        }

        function test_border_data() {
            return [
                { tag: "square", radius: 0, color: "#2050c0" },
                { tag: "rounded", radius: 14, color: "#2050c0" },
                { tag: "no fill", radius: 14, color: "transparent" },
            ]
        }

        function test_border(data) {
            const width = 4
            const box = createBox(boxComponent, { radius: data.radius, color: data.color,
                                                  "border.width": width, "border.color": "#e02020" })
            const image = grabImage(box)
            const midX = box.width / 2
            const midY = box.height / 2
            const inner = box.color.a > 0 ? box.color : root.color
            // On every straight edge: border up to its width, the fill right after.
            verifyColour(image, 1, midY, box.border.color, "left edge")
            verifyColour(image, box.width - 2, midY, box.border.color, "right edge")
            verifyColour(image, midX, 1, box.border.color, "top edge")
            verifyColour(image, midX, box.height - 2, box.border.color, "bottom edge")
            verifyColour(image, width + 1, midY, inner, "inside the left edge")
            verifyColour(image, midX, midY, inner, "centre")
            if (data.radius > 0)
                verifyColour(image, 1, 1, root.color, "rounded corner")
        }

        function test_shadow_data() {
            return [
                { tag: "offset", size: 10, xOffset: 6, yOffset: 4 },
                { tag: "centred", size: 10, xOffset: 0, yOffset: 0 },
                { tag: "none", size: 0, xOffset: 6, yOffset: 4 },
            ]
        }

        // The shadow is the box moved by the offset, fading out over `size` outside the item.
        function test_shadow(data) {
            const box = createBox(boxComponent, { radius: 8, "shadow.size": data.size,
                                                  "shadow.xOffset": data.xOffset, "shadow.yOffset": data.yOffset,
                                                  "shadow.color": "#80000000" })
            const image = grabImage(root)
            const midY = box.y + box.height / 2
            const midX = box.x + box.width / 2
            const right = box.x + box.width + data.xOffset + 1
            const left = box.x + data.xOffset - 2
            const below = box.y + box.height + data.yOffset + 1
            const shadowed = pixel => pixel.r < root.color.r - 0.02
            compare(shadowed(image.pixel(right, midY)), data.size > 0, "beside the right edge")
            compare(shadowed(image.pixel(midX, below)), data.size > 0, "below the bottom edge")
            if (data.xOffset >= 2)
                compare(shadowed(image.pixel(box.x - 1, midY)), false, "left edge, away from the offset")
            else
                compare(shadowed(image.pixel(left, midY)), data.size > 0, "beside the left edge")
            // Past the fade there is nothing.
            verifyColour(image, Math.max(box.x + box.width, box.x + box.width + data.xOffset + data.size) + 2, midY,
                         root.color, "past the right fade")
            verifyColour(image, Math.min(box.x, box.x + data.xOffset - data.size) - 2, midY, root.color, "past the left fade")
            verifyColour(image, midX, midY, box.color, "the box itself")
        }

        function test_cornerChangeRepaints() {
            const box = createBox(boxComponent, {})
            const spy = createTemporaryObject(signalSpyComponent, root, { target: box.corners, signalName: "changed" })
            verifyColour(grabImage(box), 1, 1, box.color, "square corner")
            box.corners.topLeftRadius = 12
            compare(spy.count, 1)
            verifyColour(grabImage(box), 1, 1, root.color, "rounded corner")
            box.corners.topLeftRadius = 12
            compare(spy.count, 1)
            box.corners.topLeftRadius = -1
            compare(spy.count, 2)
            verifyColour(grabImage(box), 1, 1, box.color, "square corner again")
        }

        function test_cornerBoundToCorner() {
            failOnWarning(/.*/)
            const box = createBox(linkedCorners, {})
            box.corners.topLeftRadius = 12
            compare(box.corners.topRightRadius, 12)
            const image = grabImage(box)
            verifyColour(image, 1, 1, root.color, "top-left corner")
            verifyColour(image, box.width - 2, 1, root.color, "top-right corner")
            verifyColour(image, box.width - 2, box.height - 2, box.color, "bottom-right corner")
        }

        // A box that draws nothing in its first frame (a row background at rest) draws in its
        // own place once it is given a colour, not at the window's origin.
        function test_firstPaintAfterEmptyFrame() {
            const box = createBox(boxComponent, { color: "transparent" })
            verifyColour(grabImage(root), box.x + box.width / 2, box.y + box.height / 2, root.color, "empty box")
            box.color = "#2050c0"
            const image = grabImage(root)
            verifyColour(image, box.x + box.width / 2, box.y + box.height / 2, box.color, "the box")
            verifyColour(image, 1, 1, root.color, "the window's origin")
        }

        function test_childrenAbove() {
            const box = createBox(withChild, {})
            verifyColour(grabImage(box), box.width / 2, box.height / 2, Qt.color("#e02020"), "child")
        }

        function test_resizeKeepsShape() {
            const box = createBox(boxComponent, { radius: 12, "border.width": 3, "border.color": "#e02020" })
            box.width = 150
            box.height = 90
            const image = grabImage(box)
            verifyColour(image, 1, 1, root.color, "rounded corner")
            verifyColour(image, box.width - 2, box.height - 2, root.color, "rounded corner")
            verifyColour(image, box.width / 2, 1, box.border.color, "top edge")
            verifyColour(image, box.width - 2, box.height / 2, box.border.color, "right edge")
            verifyColour(image, box.width / 2, box.height / 2, box.color, "centre")
        }
    }
}
