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

    Component {
        id: roundedLayer
        Rectangle {
            x: 40
            y: 40
            width: 80
            height: 60
            color: "#e02020"
            layer.enabled: true
            layer.effect: Tavinoro.ShadowedTexture {
                radius: 20
            }
        }
    }

    Component {
        id: roundedImage
        Item {
            x: 40
            y: 40
            width: 80
            height: 60
            Image {
                id: picture
                anchors.fill: parent
                source: "redblue.png"
                visible: false
            }
            Tavinoro.ShadowedTexture {
                anchors.fill: parent
                source: picture
                radius: 20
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

        function test_cutToCorners_data() {
            return [
                { tag: "layer", component: roundedLayer },
                { tag: "image", component: roundedImage },
            ]
        }

        // On every scene-graph back end, the software one included, the corners outside the
        // radius show what lies behind.
        function test_cutToCorners(data) {
            failOnWarning(/.*/)
            const item = createTemporaryObject(data.component, root)
            verify(item)
            waitForRendering(item)
            const image = grabImage(root)
            const red = Qt.color("#e02020")
            const inside = [[item.x + 4, item.y + item.height / 2], [item.x + item.width / 4, item.y + 2],
                            [item.x + 20, item.y + 20]]
            for (const [x, y] of inside)
                verify(image.pixel(x, y).r > 0.8 && image.pixel(x, y).b < 0.2, "no texture at " + x + "," + y)
            const corners = [[item.x + 1, item.y + 1], [item.x + 1, item.y + item.height - 2]]
            for (const [x, y] of corners)
                verifyColour(image, x, y, root.color, "outside the corner")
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
