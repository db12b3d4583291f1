import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

Item {
    id: root

    width: 600
    height: 400

    Component {
        id: colorRow
        FormColorDelegate {
            width: 400
        }
    }
    Component {
        id: iconRow
        FormIconDelegate {
            width: 400
        }
    }
    Component {
        id: hiddenBackground
        Item {
            visible: false
        }
    }

    TestCase {
        name: "FormColorRows"
        when: windowShown

        function parts(row) {
            return row.contentItem.children
        }
        function description(color) {
            return "Current color \"" + color.toString() + "\""
        }

        function test_colorDefaults() {
            const row = createTemporaryObject(colorRow, root)
            compare(row.text, "Color")
            compare(row.icon.name, "color-picker")
            compare(parts(row)[0].source, "color-picker")
            compare(row.color, Qt.rgba(0, 0, 0, 0))
            const swatch = findChild(row, "swatch")
            compare(swatch.color.a, 0)
            compare(swatch.radius, swatch.height)
            const arrow = parts(row)[3]
            verify(arrow.visible)
            compare(arrow.direction, Qt.RightArrow)
            compare(row.Accessible.description, description(row.color))
        }

        function test_colorDialog_data() {
            return [
                { tag: "accepted", accept: true },
                { tag: "cancelled", accept: false },
            ]
        }

        // Accepting takes the dialog's colour; cancelling keeps the row's. The dialog starts
        // from the row's colour.
        function test_colorDialog(data) {
            const row = createTemporaryObject(colorRow, root)
            row.color = "blue"
            const dialog = findChild(row, "colorDialog")
            row.clicked()
            compare(dialog.selectedColor, row.color)
            dialog.selectedColor = "red"
            if (data.accept)
                dialog.accept()
            else
                dialog.reject()
            const expected = data.accept ? Qt.color("red") : Qt.color("blue")
            compare(row.color, expected)
            compare(findChild(row, "swatch").color, expected)
            compare(row.Accessible.description, description(expected))
        }

        function test_invisibleBackgroundHidesArrow() {
            const row = createTemporaryObject(colorRow, root)
            row.background = hiddenBackground.createObject(row)
            verify(!parts(row)[3].visible)
        }

        function test_iconDefaults() {
            const row = createTemporaryObject(iconRow, root)
            compare(row.text, "Icon")
            compare(parts(row)[0].source, "preferences-desktop-emoticons-symbolic")
            compare(parts(row)[2].source, "addressbook-details-symbolic")
            compare(row.iconName, "addressbook-details-symbolic")
            compare(row.background, null)
            row.iconName = "edit-copy"
            compare(parts(row)[2].source, "edit-copy")
            compare(parts(row)[0].source, "preferences-desktop-emoticons-symbolic")
            compare(row.text, "Icon")
        }

        function test_iconClickChangesNothing() {
            const row = createTemporaryObject(iconRow, root)
            let clicks = 0
            row.clicked.connect(() => ++clicks)
            mouseClick(row)
            compare(clicks, 1)
            compare(row.iconName, "addressbook-details-symbolic")
            compare(row.background, null)
        }
    }
}
