import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

// Items can outlive the colour scheme: here what is left of a view whose delegate component lies
// outside it is deleted only with the application's children, after the scheme. Their themes
// then reparent and must not reach the deleted scheme. The run passes when the process ends
// cleanly.
Item {
    id: root

    width: 200
    height: 200

    Component {
        id: listComponent
        ListView {
            anchors.fill: parent
            model: 2
            delegate: row
        }
    }

    Component {
        id: row
        Item {
            height: 20
            Rectangle {
                color: Tavinoro.Theme.textColor
            }
        }
    }

    TestCase {
        name: "ThemeTeardown"
        when: windowShown

        function test_viewOutlivesTheScheme() {
            const list = createTemporaryObject(listComponent, root)
            tryCompare(list, "count", 2)
            verify(list.itemAtIndex(0))
        }
    }
}
