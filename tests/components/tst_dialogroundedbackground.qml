import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

Item {
    id: root

    width: 300
    height: 300

    Component {
        id: container
        Item {
            property alias background: background
            Tavinoro.Theme.inherit: false
            DialogRoundedBackground {
                id: background
                width: 100
                height: 60
            }
        }
    }

    TestCase {
        name: "DialogRoundedBackground"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            Tavinoro.ColorScheme.reset()
        }

        function viewColor(role) {
            return Tavinoro.ColorScheme.color(Tavinoro.Theme.View, role)
        }

        function test_viewColoursInsideOtherSets_data() {
            return [
                { tag: "window", set: Tavinoro.Theme.Window },
                { tag: "button", set: Tavinoro.Theme.Button },
            ]
        }

        function test_viewColoursInsideOtherSets(data) {
            const outer = createTemporaryObject(container, root)
            outer.Tavinoro.Theme.colorSet = data.set
            verify(Qt.colorEqual(outer.Tavinoro.Theme.backgroundColor, Tavinoro.ColorScheme.color(data.set, "backgroundColor")))
            verify(!Qt.colorEqual(outer.Tavinoro.Theme.backgroundColor, viewColor("backgroundColor")))
            const background = outer.background
            compare(background.color, viewColor("backgroundColor"))
            compare(background.border.color, Tavinoro.ColorUtils.linearInterpolation(viewColor("backgroundColor"), viewColor("textColor"),
                                                                                     background.Tavinoro.Theme.frameContrast))
            compare(background.border.width, 1)
            compare(background.shadow.size, Tavinoro.Units.gridUnit)
            compare(background.shadow.yOffset, 0)
            compare(background.shadow.color, Qt.rgba(0, 0, 0, 0.2))
        }

        function test_themeChangesFollow() {
            const background = createTemporaryObject(container, root).background
            Tavinoro.ColorScheme.setColor(Tavinoro.Theme.View, "backgroundColor", "#102030")
            compare(background.color, Qt.color("#102030"))
            Tavinoro.ColorScheme.setFrameContrast(0)
            compare(background.border.color, background.color)
            compare(background.border.width, 1)
        }

        function test_radius() {
            const background = createTemporaryObject(container, root).background
            compare(background.radius, Tavinoro.Units.cornerRadius + Tavinoro.Units.smallSpacing)
            Tavinoro.Units.cornerRadius = 7
            Tavinoro.Units.smallSpacing = 3
            compare(background.radius, 10)
            Tavinoro.Units.cornerRadius = 0
            Tavinoro.Units.smallSpacing = 0
            compare(background.radius, 0)
            compare(background.border.width, 1)
            compare(background.shadow.size, Tavinoro.Units.gridUnit)
        }
    }
}
