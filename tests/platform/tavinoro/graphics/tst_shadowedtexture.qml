import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Rectangle {
    id: root

    width: 200
    height: 200
    color: "#ffffff"

    Component {
        id: layered
        Item {
            property alias topHalf: topHalf
            x: 60
            y: 50
            width: 80
            height: 60
            layer.enabled: true
            layer.effect: Tavinoro.ShadowedTexture {
                radius: 10
                border.width: 3
                border.color: "#20a020"
                shadow.size: 8
                shadow.xOffset: 4
            }
            Rectangle {
                id: topHalf
                width: parent.width
                height: parent.height / 2
                color: "#e02020"
            }
            Rectangle {
                y: parent.height / 2
                width: parent.width
                height: parent.height / 2
                color: "#2040e0"
            }
        }
    }

    TestCase {
        name: "ShadowedTexture"
        when: windowShown

        function colourNear(actual, expected) {
            return Math.abs(actual.r - expected.r) < 0.02 && Math.abs(actual.g - expected.g) < 0.02
                && Math.abs(actual.b - expected.b) < 0.02
        }

        function verifyColour(image, x, y, expected, what) {
            const actual = image.pixel(x, y)
            verify(colourNear(actual, expected), what + " at " + x + "," + y + " is " + actual + ", not " + expected)
        }

        function test_layerEffect() {
            failOnWarning(/.*/)
            const item = createTemporaryObject(layered, root)
            verify(item)
            const effect = item.layer.effect
            let image = grabImage(root)
            const midX = item.x + item.width / 2
            // The layer shows upright, with the border above it and the shadow outside.
            verifyColour(image, midX, item.y + item.height / 4, item.topHalf.color, "top half")
            verifyColour(image, midX, item.y + item.height * 3 / 4, Qt.color("#2040e0"), "bottom half")
            verifyColour(image, item.x + 1, item.y + item.height / 4, Qt.color("#20a020"), "border")
            verify(image.pixel(item.x + item.width + 5, item.y + item.height / 2).r < root.color.r - 0.02, "shadow")

            // The layer follows its item.
            item.topHalf.color = "#c0c020"
            image = grabImage(root)
            verifyColour(image, midX, item.y + item.height / 4, item.topHalf.color, "top half after a change")
        }
    }
}
