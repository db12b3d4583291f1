import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro.private.polyfill

Item {
    id: root

    width: 200
    height: 200

    Item {
        id: probe
        readonly property var margins: [SafeArea.margins.top, SafeArea.margins.left,
                                        SafeArea.margins.right, SafeArea.margins.bottom]
    }

    QQC2.Popup {
        id: popup
        readonly property real safeBottom: SafeArea.margins.bottom
    }

    TestCase {
        name: "SafeArea"
        when: windowShown

        function cleanup() {
            probe.SafeArea.setTestMargins(0, 0, 0, 0)
        }

        function test_zeroOnDesktop() {
            compare(probe.margins, [0, 0, 0, 0])
            compare(popup.safeBottom, 0)
        }

        function test_followsTheMargins() {
            probe.SafeArea.setTestMargins(1, 2, 3, 4)
            compare(probe.margins, [1, 2, 3, 4])
            compare(popup.safeBottom, 4)
            probe.SafeArea.setTestMargins(0, 0, 0, 0)
            compare(probe.margins, [0, 0, 0, 0])
        }
    }
}
