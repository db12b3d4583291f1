import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 400
    height: 400

    Component {
        id: treeComponent
        Item {
            id: outer

            readonly property Item middle: middle
            readonly property Item inner: inner

            x: 10
            y: 20

            Item {
                id: middle
                x: 5
                y: 7

                Item {
                    id: inner
                    readonly property real sceneX: Tavinoro.ScenePosition.x
                    readonly property real sceneY: Tavinoro.ScenePosition.y
                    x: 1
                    y: 2
                }
            }
        }
    }

    Component {
        id: containerComponent
        Item {
            x: 100
            y: 50
        }
    }

    SignalSpy {
        id: ySpy
        signalName: "sceneYChanged"
    }

    TestCase {
        name: "ScenePosition"
        when: windowShown

        function expectAt(item) {
            const scene = item.mapToItem(null, 0, 0)
            compare(item.sceneX, scene.x)
            compare(item.sceneY, scene.y)
        }

        function test_startsAtTheScenePosition() {
            const tree = createTemporaryObject(treeComponent, root)
            expectAt(tree.inner)
        }

        function test_followsMoves_data() {
            return [
                { tag: "item", which: "inner" },
                { tag: "parent", which: "middle" },
                { tag: "grandparent", which: "outer" },
            ]
        }

        function test_followsMoves(data) {
            const tree = createTemporaryObject(treeComponent, root)
            const moved = data.which === "outer" ? tree : tree[data.which]
            moved.x += 13
            expectAt(tree.inner)
            moved.y -= 17
            expectAt(tree.inner)
        }

        function test_followsReparenting() {
            const tree = createTemporaryObject(treeComponent, root)
            const container = createTemporaryObject(containerComponent, root)
            tree.middle.parent = container
            expectAt(tree.inner)
            container.y += 30
            expectAt(tree.inner)
        }

        function test_formerAncestorsNoLongerCount() {
            const tree = createTemporaryObject(treeComponent, root)
            const container = createTemporaryObject(containerComponent, root)
            tree.middle.parent = container
            ySpy.target = tree.inner
            ySpy.clear()
            tree.y += 40
            compare(ySpy.count, 0)
            expectAt(tree.inner)
        }

        function test_sizeChangesDoNotNotify() {
            const tree = createTemporaryObject(treeComponent, root)
            ySpy.target = tree.inner
            ySpy.clear()
            tree.height = 300
            tree.middle.width = 50
            compare(ySpy.count, 0)
        }
    }
}
