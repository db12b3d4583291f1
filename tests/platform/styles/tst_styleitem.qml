import QtQuick
import QtTest
import org.ovo.dorvastyle.private as StylePrivate

Item {
    id: root

    width: 200
    height: 200

    Component {
        id: styleItemComponent

        StylePrivate.StyleItem {
            width: 24
            height: 24
            elementType: "itembranchindicator"
        }
    }

    Component {
        id: fontMetricsComponent

        FontMetrics {}
    }

    TestCase {
        name: "StyleItem"
        when: windowShown

        // Whether the pixel at (x, y) holds paint, against an always empty corner.
        function painted(image, x, y) {
            return !Qt.colorEqual(image.pixel(x, y), image.pixel(0, 0))
        }

        function test_treeIndentationFollowsFont() {
            const item = createTemporaryObject(styleItemComponent, root)
            const metrics = createTemporaryObject(fontMetricsComponent, root)
            const indentation = item.pixelMetric("treeviewindentation")
            verify(indentation > 0)
            compare(indentation, Math.round(metrics.height * 1.2))
        }

        function test_unknownMetricWarns() {
            const item = createTemporaryObject(styleItemComponent, root)
            ignoreWarning(/unknown metric "frameWidth"/)
            compare(item.pixelMetric("frameWidth"), 0)
        }

        function test_holdsItsInputs() {
            const item = createTemporaryObject(styleItemComponent, root, {
                control: root,
                properties: { isItem: true, hasChildren: true, hasSibling: false },
                hover: true,
                on: true,
            })
            compare(item.control, root)
            compare(item.properties.hasChildren, true)
            compare(item.properties.hasSibling, false)
            verify(item.hover)
            verify(item.on)
        }

        function test_branchLines_data() {
            return [
                { tag: "ancestor with a later sibling", elementType: "itembranchindicator",
                  properties: { isItem: false, hasSibling: true }, top: true, bottom: true, right: false },
                { tag: "ancestor that was last", elementType: "itembranchindicator",
                  properties: { isItem: false, hasSibling: false }, top: false, bottom: false, right: false },
                { tag: "item with a later sibling", elementType: "itembranchindicator",
                  properties: { isItem: true, hasChildren: false, hasSibling: true }, top: true, bottom: true, right: true },
                { tag: "last item", elementType: "itembranchindicator",
                  properties: { isItem: true, hasChildren: false, hasSibling: false }, top: true, bottom: false, right: true },
                { tag: "unknown element", elementType: "frame",
                  properties: { isItem: true, hasChildren: true, hasSibling: true }, top: false, bottom: false, right: false },
            ]
        }

        function test_branchLines(data) {
            const item = createTemporaryObject(styleItemComponent, root,
                                               { elementType: data.elementType, properties: data.properties })
            waitForRendering(item)
            const image = grabImage(item)
            const centre = Math.floor(item.width / 2)
            compare(painted(image, centre, 1), data.top)
            compare(painted(image, centre, item.height - 2), data.bottom)
            compare(painted(image, item.width - 2, Math.floor(item.height / 2)), data.right)
        }

        function test_arrowFollowsState_data() {
            return [
                { tag: "expanding turns the arrow", hasChildren: true, change: "on", repainted: true },
                { tag: "hover highlights the arrow", hasChildren: true, change: "hover", repainted: true },
                { tag: "no arrow to highlight", hasChildren: false, change: "hover", repainted: false },
            ]
        }

        function test_arrowFollowsState(data) {
            const item = createTemporaryObject(styleItemComponent, root, {
                properties: { isItem: true, hasChildren: data.hasChildren, hasSibling: true },
            })
            waitForRendering(item)
            const before = grabImage(item)
            item[data.change] = true
            waitForRendering(item)
            compare(before.equals(grabImage(item)), !data.repainted)
        }
    }
}
