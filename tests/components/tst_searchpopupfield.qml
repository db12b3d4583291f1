import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

Item {
    id: root

    width: 400
    height: 600

    Component {
        id: fieldComponent
        SearchPopupField {
            x: 20
            y: 20
            width: 300
            ListView {
                model: 30
                delegate: QQC2.ItemDelegate {
                    required property int index
                    width: ListView.view.width
                    text: "Result " + index
                }
            }
        }
    }

    Component {
        id: searchFieldComponent
        Tavinoro.SearchField {}
    }

    Component {
        id: spyComponent
        SignalSpy {
            signalName: "accepted"
        }
    }

    // The test's own window: popups of a second window do not get keyboard focus offscreen.
    Item {
        id: window

        readonly property Item contentItem: window
        anchors.fill: parent

        QQC2.Button {
            id: elsewhere
            x: 350
            y: 550
            text: "Elsewhere"
        }

        TestCase {
            name: "SearchPopupField"
            when: windowShown

            function init() {
                Tavinoro.Units.gridUnit = 18
                Tavinoro.Units.shortDuration = 1
                Tavinoro.Units.longDuration = 1
                root.height = 600
                tryCompare(root.Window.window, "height", 600)
            }

            function cleanup() {
                Tavinoro.Units.reset()
            }

            function makeField(properties) {
                const field = createTemporaryObject(fieldComponent, window.contentItem, properties || {})
                waitForItemPolished(field)
                return field
            }

            function openField(field) {
                field.searchField.forceActiveFocus()
                tryCompare(field.popup, "opened", true)
                waitForItemPolished(field.popup.contentItem)
            }

            function fieldContainer(field) {
                return field.popup.contentItem.children[0].children[0]
            }

            function test_closedState() {
                const field = makeField()
                compare(field.searchField.parent, field.contentItem)
                compare(field.contentItem.implicitHeight, field.searchField.implicitHeight)
                compare(field.implicitWidth, field.searchField.implicitWidth)
                compare(field.searchField.width, field.width)
                compare(field.padding, 0)
                // Tab focus only, from activeFocusOnTab.
                compare(field.focusPolicy & Qt.ClickFocus, 0)
                verify(field.activeFocusOnTab)
                verify(!field.popup.visible)
                compare(field.popup.height, field.popup.collapsedHeight)
                compare(field.popup.collapsedHeight, field.searchField.implicitHeight + field.popup.bottomPadding)
                compare(field.popup.leftPadding, 1)
                compare(field.popup.topPadding, 0)
                compare(field.popup.implicitWidth, field.width + 2)
            }

            function test_opensOnFocus() {
                const field = makeField()
                openField(field)
                compare(field.searchField.parent, fieldContainer(field))
                verify(field.searchField.activeFocus)
                compare(field.searchField.width, fieldContainer(field).width)
                compare(field.popup.height, field.popup.realisticHeight)
                compare(field.popup.y, field.popup.yOffset)
                // The field in the popup stands where it stood in the control.
                compare(field.popup.x, -field.popup.leftPadding)
                compare(field.searchField.mapToItem(null, 0, 0).x, field.mapToItem(null, 0, 0).x)
                compare(field.popup.background.opacity, 1)
                compare(field.searchField.background.opacity, 0)
                compare(field.popup.Tavinoro.OverlayZStacking.layer, Tavinoro.OverlayZStacking.Dialog)
                compare(field.popup.z, field.popup.Tavinoro.OverlayZStacking.z)
                elsewhere.forceActiveFocus()
                field.popup.close()
                tryCompare(field.popup, "visible", false)
                compare(field.searchField.parent, field.contentItem)
                compare(field.searchField.background.opacity, 1)
                compare(field.popup.background.opacity, 0)
                compare(field.popup.height, field.popup.collapsedHeight)
                compare(field.popup.y, 0)
            }

            function test_controlFocusGoesToField() {
                const field = makeField()
                field.forceActiveFocus()
                tryCompare(field.popup, "opened", true)
                verify(field.searchField.activeFocus)
            }

            function test_autoAccept() {
                const field = makeField({ autoAccept: true })
                const spy = createTemporaryObject(spyComponent, root, { target: field })
                openField(field)
                keyClick(Qt.Key_A)
                keyClick(Qt.Key_B)
                compare(field.text, "ab")
                compare(spy.count, 0)
                keyClick(Qt.Key_C)
                compare(spy.count, 1)
            }

            function test_acceptOnReturn_data() {
                return [
                    { tag: "empty", text: "", accepted: 0, open: false },
                    { tag: "text", text: "abc", accepted: 1, open: true },
                ]
            }

            function test_acceptOnReturn(data) {
                const field = makeField({ autoAccept: false })
                const spy = createTemporaryObject(spyComponent, root, { target: field })
                openField(field)
                for (const character of data.text)
                    keyClick(character)
                compare(spy.count, 0)
                keyClick(Qt.Key_Return)
                compare(spy.count, data.accepted)
                if (data.open) {
                    wait(20)
                    verify(field.popup.opened)
                } else {
                    tryCompare(field.popup, "visible", false)
                    // The focus the closing popup hands back does not open it again.
                    wait(50)
                    verify(!field.popup.visible)
                    compare(field.searchField.parent, field.contentItem)
                }
            }

            // s is the field's place in the window; the popup may move up, never past the top.
            function test_geometry_data() {
                return [
                    { tag: "room below", windowHeight: 600, y: 20 },
                    { tag: "near the bottom", windowHeight: 600, y: 500 },
                    { tag: "window too low", windowHeight: 250, y: 100 },
                ]
            }

            function test_geometry(data) {
                root.height = data.windowHeight
                tryCompare(root.Window.window, "height", data.windowHeight)
                const field = makeField({ y: data.y })
                const overlay = field.QQC2.Overlay.overlay
                const fieldHeight = field.searchField.implicitHeight
                const realistic = Math.min(fieldHeight + 20 * Tavinoro.Units.gridUnit, overlay.height)
                compare(field.popup.realisticHeight, realistic)
                compare(field.popup.realisticContentHeight, realistic - field.popup.bottomPadding)
                const s = field.mapToItem(null, 0, 0).y
                const expected = Math.max(-s, Math.min(0, overlay.height - s - realistic))
                compare(field.popup.yOffset, expected)
                if (data.tag === "room below")
                    compare(expected, 0)
                if (data.tag === "window too low") {
                    compare(realistic, overlay.height)
                    compare(expected, -s)
                }
                openField(field)
                const top = field.popup.contentItem.mapToItem(null, 0, 0).y - field.popup.topPadding
                compare(top, s + expected)
                verify(top >= 0)
                verify(top + field.popup.height <= overlay.height + 0.5)
            }

            function test_hidingControlClosesPopup() {
                const field = makeField()
                openField(field)
                field.visible = false
                tryCompare(field.popup, "visible", false)
                compare(field.searchField.parent, field.contentItem)
            }

            function test_replacingWithFocusedField() {
                const field = makeField()
                const other = createTemporaryObject(searchFieldComponent, window.contentItem)
                other.forceActiveFocus()
                verify(other.activeFocus)
                field.searchField = other
                tryCompare(field.popup, "opened", true)
                compare(other.parent, fieldContainer(field))
                verify(other.activeFocus)
            }

            function test_membersFollowTheFieldInUse_data() {
                return [
                    { tag: "text", member: "text", fieldMember: "text", values: ["abc", "xyz"] },
                    { tag: "delaySearch", member: "delaySearch", fieldMember: "delaySearch", values: [true, false] },
                    { tag: "autoAccept", member: "autoAccept", fieldMember: "autoAccept", values: [false, true] },
                    { tag: "fieldFocus", member: "fieldFocus", fieldMember: "focus", values: [true, false] },
                ]
            }

            // An application's own field put in searchField, not the one made by default.
            function test_membersFollowTheFieldInUse(data) {
                const field = makeField()
                const own = createTemporaryObject(searchFieldComponent, root)
                field.searchField = own
                const spy = createTemporaryObject(spyComponent, root, { target: field, signalName: data.member + "Changed" })
                own[data.fieldMember] = data.values[0]
                compare(field[data.member], data.values[0])
                compare(spy.count, 1)
                field[data.member] = data.values[1]
                compare(own[data.fieldMember], data.values[1])
                compare(field[data.member], data.values[1])
                compare(spy.count, 2)
            }

            // Nothing written while there is no field is lost.
            function test_valuesWithoutAFieldGoToTheNextField() {
                const field = makeField()
                field.searchField = null
                field.text = "kept"
                field.autoAccept = false
                compare(field.text, "kept")
                const own = createTemporaryObject(searchFieldComponent, root)
                field.searchField = own
                compare(own.text, "kept")
                verify(!own.autoAccept)
            }

            function test_tabAndDownLeadToResults_data() {
                return [
                    { tag: "tab", key: Qt.Key_Tab },
                    { tag: "down", key: Qt.Key_Down },
                ]
            }

            function test_tabAndDownLeadToResults(data) {
                const field = makeField()
                openField(field)
                const results = field.popupContentItem
                verify(results instanceof ListView)
                keyClick(data.key)
                verify(results.activeFocus)
            }

            function test_unusedSpaceFlags() {
                const field = makeField()
                const width = field.implicitWidth
                field.spaceAvailableLeft = false
                field.spaceAvailableRight = false
                compare(field.implicitWidth, width)
            }
        }
    }
}
