import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

Item {
    id: root

    width: 300
    height: 300

    Component {
        id: buttonComponent
        FloatingButton {
            x: 20
            y: 20
            icon.name: "list-add"
        }
    }

    Component {
        id: toolBarComponent
        FloatingToolBar {}
    }

    Component {
        id: plainToolBarComponent
        QQC2.ToolBar {}
    }

    TestCase {
        name: "FloatingButton"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
            Tavinoro.ColorScheme.reset()
        }

        function shape(button) {
            return button.background.children[0]
        }

        function buttonColors(button) {
            const theme = shape(button).Tavinoro.Theme
            return {
                background: theme.backgroundColor,
                frame: Tavinoro.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast),
                tint: alpha => Tavinoro.ColorUtils.tintWithAlpha(theme.hoverColor, theme.backgroundColor, alpha),
            }
        }

        function test_padding_data() {
            const large = Tavinoro.Units.largeSpacing
            return [
                { tag: "defaults", radius: undefined, icon: [0, 0], touch: false, padding: large },
                { tag: "touch", radius: undefined, icon: [0, 0], touch: true, padding: large * 2 },
                // Halves round up, and the larger side counts.
                { tag: "round 32", radius: Infinity, icon: [32, 32], touch: false, padding: 13 },
                { tag: "round 22", radius: Infinity, icon: [22, 22], touch: false, padding: 9 },
                { tag: "round 48", radius: Infinity, icon: [48, 48], touch: false, padding: 20 },
                { tag: "round 32x16", radius: Infinity, icon: [32, 16], touch: false, padding: 13 },
                { tag: "round ignores touch", radius: Infinity, icon: [32, 32], touch: true, padding: 13 },
            ]
        }

        function test_padding(data) {
            Tavinoro.Settings.hasTransientTouchInput = data.touch
            const button = createTemporaryObject(buttonComponent, root)
            if (data.radius !== undefined)
                button.radius = data.radius
            button.icon.width = data.icon[0]
            button.icon.height = data.icon[1]
            const medium = Tavinoro.Units.iconSizes.medium
            const iconWidth = data.icon[0] > 0 ? data.icon[0] : medium
            const iconHeight = data.icon[1] > 0 ? data.icon[1] : medium
            compare(button.__effectiveIconSize, Qt.size(iconWidth, iconHeight))
            compare(button.contentItem.implicitWidth, iconWidth)
            compare(button.contentItem.implicitHeight, iconHeight)
            for (const side of ["leftPadding", "rightPadding", "topPadding", "bottomPadding"])
                compare(button[side], data.padding, side)
            compare(button.implicitWidth, iconWidth + data.padding * 2)
            compare(button.implicitHeight, iconHeight + data.padding * 2)
            compare(button.hoverEnabled, !data.touch)
        }

        function test_marginsGrowTheButtonNotTheShape() {
            const plain = createTemporaryObject(buttonComponent, root)
            const button = createTemporaryObject(buttonComponent, root, { margins: 10 })
            compare(button.implicitWidth, plain.implicitWidth + 20)
            compare(button.implicitHeight, plain.implicitHeight + 20)
            for (const side of ["topInset", "leftInset", "rightInset", "bottomInset"])
                compare(button[side], 10, side)
            compare(shape(button).width, shape(plain).width)
            compare(shape(button).height, shape(plain).height)
            button.leftMargin = 4
            compare(button.leftInset, 4)
            compare(button.leftPadding, button.padding + 4)
            compare(button.rightInset, 10)
        }

        function test_shapeIsACentredSquare() {
            const button = createTemporaryObject(buttonComponent, root, { width: 100, height: 40 })
            const square = shape(button)
            compare(square.width, 40)
            compare(square.height, 40)
            compare(square.mapToItem(button, 0, 0), Qt.point(30, 0))
            compare(square.radius, Tavinoro.Units.largeSpacing)
            button.radius = Infinity
            compare(square.radius, Infinity)
            compare(square.shadow.size, 10)
            compare(square.shadow.yOffset, 2)
            compare(square.border.width, 1)
        }

        function test_iconNameWinsAndTextIsNotDrawn() {
            const button = createTemporaryObject(buttonComponent, root, { text: "Add", "icon.name": "" })
            const icon = button.contentItem.children[0]
            button.icon.source = Qt.resolvedUrl("../platform/tavinoro/graphics/redblue.png")
            compare(icon.source, button.icon.source)
            button.icon.name = "list-add"
            compare(icon.source, "list-add")
            compare(button.contentItem.children.length, 1)
            verify(!(button.contentItem.children[0] instanceof Text))
        }

        function test_pressedColours() {
            // Hand values: 60 % white over black.
            Tavinoro.ColorScheme.setColor(Tavinoro.Theme.Button, "hoverColor", "#000000")
            Tavinoro.ColorScheme.setColor(Tavinoro.Theme.Button, "backgroundColor", "#ffffff")
            const button = createTemporaryObject(buttonComponent, root)
            const square = shape(button)
            const colors = buttonColors(button)
            compare(square.color, colors.background)
            compare(square.border.color, colors.frame)
            mousePress(button)
            tryCompare(square, "color", Qt.color("#999999"))
            tryVerify(() => Qt.colorEqual(square.border.color, colors.tint(0.4)))
            mouseRelease(button)
            tryCompare(square, "color", colors.background)
            tryVerify(() => Qt.colorEqual(square.border.color, colors.frame))
        }

        function test_hoverColours() {
            const button = createTemporaryObject(buttonComponent, root)
            const square = shape(button)
            const colors = buttonColors(button)
            mouseMove(button, button.width / 2, button.height / 2)
            verify(button.hovered)
            tryCompare(square, "color", colors.tint(0.8))
            tryVerify(() => Qt.colorEqual(square.border.color, colors.tint(0.6)))
            // Disabled while hovered: at rest.
            button.enabled = false
            tryCompare(square, "color", colors.background)
            tryVerify(() => Qt.colorEqual(square.border.color, colors.frame))
            mouseMove(root, 1, 1)
        }

        function test_colourSetIsButtons() {
            Tavinoro.ColorScheme.setColor(Tavinoro.Theme.Button, "backgroundColor", "#123456")
            const button = createTemporaryObject(buttonComponent, root)
            compare(shape(button).color, Qt.color("#123456"))
        }

        function test_toolBarCard() {
            const bar = createTemporaryObject(toolBarComponent, root)
            const plain = createTemporaryObject(plainToolBarComponent, root)
            const card = bar.background
            const theme = card.Tavinoro.Theme
            compare(theme.colorSet, Tavinoro.Theme.Window)
            compare(theme.inherit, false)
            compare(card.color, Tavinoro.ColorScheme.color(Tavinoro.Theme.Window, "backgroundColor"))
            compare(card.border.width, 1)
            compare(card.border.color, Tavinoro.ColorUtils.tintWithAlpha(theme.backgroundColor, theme.textColor, theme.frameContrast))
            compare(card.radius, Tavinoro.Units.cornerRadius)
            compare(card.shadow.size, 15)
            compare(card.shadow.yOffset, 3)
            compare(card.shadow.xOffset, 0)
            compare(card.shadow.color, Qt.rgba(0, 0, 0, 0.2))
            // The style's sizing, with a background that asks for no size of its own.
            compare(bar.padding, plain.padding)
            compare(bar.implicitHeight, Math.max(bar.implicitBackgroundHeight + bar.topInset + bar.bottomInset,
                                                 bar.contentHeight + bar.topPadding + bar.bottomPadding))
        }
    }
}
