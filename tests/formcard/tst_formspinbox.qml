import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

Item {
    id: root

    width: 600
    height: 400

    Component {
        id: spinRow
        FormSpinBoxDelegate {
            width: 400
            label: "Count"
        }
    }

    Component {
        id: mirroredSpinRow
        Item {
            property alias row: row
            width: 400
            height: 200
            LayoutMirroring.enabled: true
            LayoutMirroring.childrenInherit: true
            FormSpinBoxDelegate {
                id: row
                width: 400
                label: "Count"
            }
        }
    }

    TestCase {
        name: "FormSpinBox"
        when: windowShown

        function cleanup() {
            Tavinoro.Settings.reset()
        }

        function line(row) {
            return row.contentItem.children[0]
        }
        function downButton(row) {
            return line(row).children[1]
        }
        function valuePane(row) {
            return line(row).children[2]
        }
        function upButton(row) {
            return line(row).children[3]
        }
        function spinBox(row) {
            return row.contentItem.children[1]
        }

        function test_desktopDefaults() {
            const row = createTemporaryObject(spinRow, root)
            compare(row.value, 0)
            compare(row.from, 0)
            compare(row.to, 99)
            compare(row.stepSize, 1)
            verify(spinBox(row).visible)
            verify(!downButton(row).visible)
            verify(!valuePane(row).visible)
            verify(!upButton(row).visible)
            compare(row.focusPolicy, Qt.NoFocus)
            compare(row.background, null)
            waitForItemPolished(row.contentItem)
            compare(spinBox(row).width, row.availableWidth)
            verify(spinBox(row).y >= line(row).y + line(row).height)
        }

        function test_mobileBounds_data() {
            return [
                { tag: "down at from", start: 0, button: "down", expected: 0 },
                { tag: "up at to", start: 99, button: "up", expected: 99 },
                { tag: "down", start: 5, button: "down", expected: 4 },
                { tag: "up", start: 5, button: "up", expected: 6 },
            ]
        }

        function test_mobileBounds(data) {
            Tavinoro.Settings.isMobile = true
            const row = createTemporaryObject(spinRow, root)
            row.value = data.start
            waitForItemPolished(line(row))
            const button = data.button === "down" ? downButton(row) : upButton(row)
            verify(button.visible)
            mouseClick(button)
            compare(row.value, data.expected)
            compare(row.focusPolicy, Qt.StrongFocus)
            verify(!spinBox(row).visible)
        }

        function test_mobileCustomText() {
            Tavinoro.Settings.isMobile = true
            const row = createTemporaryObject(spinRow, root)
            row.textFromValue = (value, locale) => value + " km"
            row.value = 7
            compare(valuePane(row).contentItem.text, "7 km")
            compare(valuePane(row).contentItem.height, Tavinoro.Units.gridUnit * 2)
        }

        function test_buttonCorners_data() {
            return [
                { tag: "left to right", mirrored: false },
                { tag: "right to left", mirrored: true },
            ]
        }

        // The outer corners of the joined control are round in either direction.
        function test_buttonCorners(data) {
            Tavinoro.Settings.isMobile = true
            const row = data.mirrored ? createTemporaryObject(mirroredSpinRow, root).row
                                      : createTemporaryObject(spinRow, root)
            waitForItemPolished(line(row))
            const down = downButton(row)
            const up = upButton(row)
            if (data.mirrored)
                verify(down.x > up.x)
            else
                verify(down.x < up.x)
            const leftButton = data.mirrored ? up : down
            const rightButton = data.mirrored ? down : up
            for (const corner of ["topLeftRadius", "bottomLeftRadius"]) {
                compare(leftButton.background.corners[corner], 4)
                compare(rightButton.background.corners[corner], 0)
            }
            for (const corner of ["topRightRadius", "bottomRightRadius"]) {
                compare(leftButton.background.corners[corner], 0)
                compare(rightButton.background.corners[corner], 4)
            }
        }

        function test_buttonBorder() {
            Tavinoro.Settings.isMobile = true
            const row = createTemporaryObject(spinRow, root)
            waitForItemPolished(line(row))
            const button = upButton(row)
            const frame = Tavinoro.ColorUtils.linearInterpolation(button.Tavinoro.Theme.backgroundColor,
                                                                  button.Tavinoro.Theme.textColor,
                                                                  button.Tavinoro.Theme.frameContrast)
            compare(button.borderColor, frame)
            mousePress(button)
            compare(button.borderColor, button.Tavinoro.Theme.focusColor)
            mouseRelease(button)
            row.enabled = false
            compare(button.borderColor, frame)
        }
    }
}
