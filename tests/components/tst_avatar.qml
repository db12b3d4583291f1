import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

Item {
    id: root

    width: 300
    height: 300

    readonly property url picture: Qt.resolvedUrl("../platform/tavinoro/graphics/redblue.png")

    Component {
        id: avatarComponent
        Avatar {
            x: 10
            y: 10
        }
    }

    Component {
        id: buttonComponent
        AvatarButton {
            x: 10
            y: 10
            width: 48
            height: 48
        }
    }

    TestCase {
        name: "Avatar"
        when: windowShown

        function cleanup() {
            Tavinoro.Units.reset()
            mouseMove(root, 1, 1)
        }

        // The icon and the picture are made only once needed.
        function parts(avatar) {
            const items = avatar.clippedContent.children
            return { disc: items[0], initials: items[1], icon: avatar.__icon, picture: avatar.__picture }
        }

        function shown(avatar) {
            const p = parts(avatar)
            // Initials without text show nothing.
            return [p.disc.visible, p.initials.visible && p.initials.text !== "", p.icon !== null && p.icon.visible,
                    p.picture !== null && p.picture.visible]
        }

        function test_whatShows_data() {
            return [
                // [disc, initials, icon, picture]
                { tag: "initials", name: "Alice Doe", initialsMode: Avatar.InitialsMode.UseInitials, shown: [true, true, false, false] },
                { tag: "empty name", name: "", initialsMode: Avatar.InitialsMode.UseInitials, shown: [true, false, true, false] },
                { tag: "only spaces", name: "   ", initialsMode: Avatar.InitialsMode.UseInitials, shown: [true, false, false, false] },
                { tag: "number", name: "42", initialsMode: Avatar.InitialsMode.UseInitials, shown: [true, false, true, false] },
                { tag: "icon mode", name: "Alice Doe", initialsMode: Avatar.InitialsMode.UseIcon, shown: [true, false, true, false] },
                { tag: "other mode", name: "Alice Doe", initialsMode: 2, shown: [true, false, false, false] },
                { tag: "other mode unsuitable", name: "42", initialsMode: 2, shown: [true, false, true, false] },
                // Without a picture there is nothing to show.
                { tag: "always the picture", name: "Alice Doe", imageMode: Avatar.ImageMode.AlwaysShowImage, shown: [false, false, false, false] },
                { tag: "always the picture, with one", name: "Alice Doe", imageMode: Avatar.ImageMode.AlwaysShowImage, source: true, shown: [false, false, false, true] },
                { tag: "always the initials", name: "Alice Doe", imageMode: Avatar.ImageMode.AlwaysShowInitials, source: true, shown: [true, true, false, false] },
                { tag: "other image mode", name: "Alice Doe", imageMode: 7, source: true, shown: [true, true, false, false] },
            ]
        }

        function test_whatShows(data) {
            const properties = { name: data.name }
            if (data.initialsMode !== undefined)
                properties.initialsMode = data.initialsMode
            if (data.imageMode !== undefined)
                properties.imageMode = data.imageMode
            if (data.source)
                properties.source = root.picture
            const avatar = createTemporaryObject(avatarComponent, root, properties)
            if (parts(avatar).picture)
                tryCompare(parts(avatar).picture, "status", Image.Ready)
            compare(shown(avatar), data.shown)
            compare(avatar.iconSource, "user")
            // Neither the icon nor the picture is made for an avatar that does not need it.
            const p = parts(avatar)
            compare(p.icon !== null, data.shown[2])
            compare(p.picture !== null, !!data.source && data.imageMode !== Avatar.ImageMode.AlwaysShowInitials)
            if (p.icon)
                compare(p.icon.source, "user")
            compare(p.initials.text, NameUtils.initialsFromString(data.name))
        }

        Component {
            id: badge
            Rectangle {
                width: 4
                height: 4
            }
        }

        // Parts made later stand above the initials and under what the application added.
        function test_partsStackUnderTheApplicationsItems() {
            const avatar = createTemporaryObject(avatarComponent, root, { name: "Alice" })
            const own = createTemporaryObject(badge, avatar.clippedContent)
            avatar.source = root.picture
            avatar.initialsMode = Avatar.InitialsMode.UseIcon
            const p = parts(avatar)
            compare(Array.from(avatar.clippedContent.children), [p.disc, p.initials, p.icon, p.picture, own])
        }

        function test_pictureReplacesTheInitialsOnceLoaded() {
            const avatar = createTemporaryObject(avatarComponent, root, { name: "Alice Doe", source: root.picture })
            const picture = parts(avatar).picture
            verify(avatar.asynchronous)
            if (picture.status !== Image.Ready)
                compare(shown(avatar), [true, true, false, false])
            tryCompare(picture, "status", Image.Ready)
            compare(shown(avatar), [false, false, false, true])
            compare(picture.fillMode, Image.PreserveAspectCrop)
            verify(picture.mipmap)
            avatar.source = ""
            compare(shown(avatar), [true, true, false, false])
        }

        // A disc on every scene-graph back end, the software one included.
        function test_roundPicture() {
            if (root.Screen.devicePixelRatio !== 1)
                skip("Qt 6.4's software scene graph draws every layer black on a scaled screen")
            const avatar = createTemporaryObject(avatarComponent, root, { source: root.picture, width: 48, height: 48 })
            const picture = parts(avatar).picture
            tryCompare(picture, "status", Image.Ready)
            verify(picture.visible)
            verify(picture.layer.enabled)
            verify(picture.layer.effect !== null)
            waitForRendering(avatar)
            // The picture's left half is red.
            const isRed = pixel => pixel.r > 0.9 && pixel.g < 0.1 && pixel.b < 0.1
            const image = grabImage(avatar)
            verify(isRed(image.pixel(4, 24)), "no picture inside the disc: " + image.pixel(4, 24))
            verify(!isRed(image.pixel(2, 2)), "the picture outside the disc")
            // No layer for a picture that does not show.
            avatar.imageMode = Avatar.ImageMode.AlwaysShowInitials
            verify(!picture.layer.enabled)
        }

        function test_decodedAtTheShownSize() {
            const avatar = createTemporaryObject(avatarComponent, root, { width: 60, height: 40 })
            const ratio = avatar.Screen.devicePixelRatio
            // Also before there is a picture.
            compare(avatar.sourceSize, Qt.size(40 * ratio, 40 * ratio))
            avatar.source = root.picture
            compare(avatar.sourceSize, Qt.size(40 * ratio, 40 * ratio))
            avatar.height = 50
            compare(avatar.sourceSize, Qt.size(50 * ratio, 50 * ratio))
            avatar.sourceSize = Qt.size(10, 20)
            avatar.height = 30
            compare(avatar.sourceSize, Qt.size(10, 20))
            compare(parts(avatar).picture.sourceSize, Qt.size(10, 20))
        }

        function test_square_data() {
            return [
                { tag: "wide", width: 100, height: 40, side: 40, x: 30, y: 0 },
                { tag: "tall", width: 40, height: 100, side: 40, x: 0, y: 30 },
                { tag: "square", width: 64, height: 64, side: 64, x: 0, y: 0 },
            ]
        }

        function test_square(data) {
            const avatar = createTemporaryObject(avatarComponent, root, { name: "Alice", width: data.width, height: data.height,
                                                                          initialsMode: Avatar.InitialsMode.UseIcon })
            const square = avatar.clippedContent
            compare(square.width, data.side)
            compare(square.height, data.side)
            compare(Qt.point(square.x, square.y), Qt.point(data.x, data.y))
            verify(!square.clip)
            compare(parts(avatar).disc.radius, data.side)
            const large = Tavinoro.Units.largeSpacing
            const padding = Math.max(0, Math.min(large, data.height - 2 * large))
            compare(parts(avatar).initials.font.pixelSize, Math.round((data.height - padding) / 2))
            compare(parts(avatar).icon.width, data.side - 2 * large)
        }

        function test_tinyAvatarHasNoInitialsPadding() {
            const large = Tavinoro.Units.largeSpacing
            const height = 2 * large - 2
            const avatar = createTemporaryObject(avatarComponent, root, { name: "Alice", width: height, height: height })
            compare(parts(avatar).initials.font.pixelSize, Math.round(height / 2))
            compare(parts(avatar).initials.fontSizeMode, Text.Fit)
            compare(parts(avatar).initials.textFormat, Text.PlainText)
        }

        function test_colours() {
            const avatar = createTemporaryObject(avatarComponent, root, { name: "Alice Doe" })
            compare(avatar.color, NameUtils.colorsFromString("Alice Doe"))
            avatar.name = "Bob"
            compare(avatar.color, NameUtils.colorsFromString("Bob"))
            const p = parts(avatar)
            compare(p.disc.border.color, avatar.color)
            compare(p.disc.border.width, 1.25)
            compare(p.disc.color, Tavinoro.ColorUtils.tintWithAlpha(p.disc.Tavinoro.Theme.backgroundColor, avatar.color, 0.07))
            compare(p.initials.color, avatar.color)

            avatar.initialsMode = Avatar.InitialsMode.UseIcon
            avatar.color = "#ffffff"
            compare(avatar.defaultInitialsColor, Qt.color("black"))
            p.icon = parts(avatar).icon
            compare(p.icon.color, Qt.color("black"))
            compare(avatar.initialsColor, Qt.color("black"))
            avatar.color = "#000000"
            compare(avatar.defaultInitialsColor, Qt.color("white"))
            compare(p.icon.color, Qt.color("white"))
            // Kept for applications; nothing is drawn with it.
            avatar.initialsMode = Avatar.InitialsMode.UseInitials
            avatar.initialsColor = "#00ff00"
            compare(p.initials.color, Qt.color("#000000"))
        }

        function test_defaults() {
            const avatar = createTemporaryObject(avatarComponent, root, { name: "Alice" })
            compare(avatar.implicitWidth, Tavinoro.Units.iconSizes.large)
            compare(avatar.implicitHeight, Tavinoro.Units.iconSizes.large)
            compare(avatar.initialsMode, Avatar.InitialsMode.UseInitials)
            compare(avatar.imageMode, Avatar.ImageMode.AdaptiveImageOrInitals)
            compare(avatar.Accessible.role, Accessible.Graphic)
            compare(avatar.Accessible.name, "Alice")
            verify(avatar.cache)
            compare(avatar.iconSource, "user")
            avatar.iconSource = "user-identity"
            verify(parts(avatar).icon === null)
            avatar.initialsMode = Avatar.InitialsMode.UseIcon
            compare(parts(avatar).icon.source, "user-identity")
        }

        function test_buttonAliasesTheAvatar() {
            const button = createTemporaryObject(buttonComponent, root, { name: "Alice Doe", initialsMode: Avatar.InitialsMode.UseIcon })
            const avatar = button.contentItem
            compare(avatar.name, "Alice Doe")
            compare(avatar.initialsMode, Avatar.InitialsMode.UseIcon)
            compare(button.text, "Alice Doe")
            compare(button.color, avatar.color)
            compare(button.clippedContent, avatar.clippedContent)
            compare(button.defaultInitialsColor, avatar.defaultInitialsColor)
            verify(!("iconSource" in button))
            compare(button.padding, 1)
            compare(button.Tavinoro.Theme.colorSet, Tavinoro.Theme.Button)
            compare(button.Tavinoro.Theme.inherit, false)
            compare(avatar.width, 46)
        }

        function test_buttonToolTip_data() {
            return [
                { tag: "named", name: "Alice Doe", tip: true },
                { tag: "unnamed", name: "", tip: false },
            ]
        }

        function test_buttonToolTip(data) {
            Tavinoro.Units.toolTipDelay = 10
            const button = createTemporaryObject(buttonComponent, root, { name: data.name })
            verify(button.hoverEnabled)
            mouseMove(button, button.width / 2, button.height / 2)
            verify(button.hovered)
            if (data.tip) {
                tryVerify(() => button.QQC2.ToolTip.visible)
                compare(button.QQC2.ToolTip.text, data.name)
            } else {
                wait(50)
                verify(!button.QQC2.ToolTip.visible)
            }
        }

        function test_buttonRing() {
            const button = createTemporaryObject(buttonComponent, root, { name: "Alice Doe" })
            const ring = button.background
            compare(ring.color, button.Tavinoro.Theme.focusColor)
            compare(ring.radius, ring.height)
            verify(!ring.visible)
            button.forceActiveFocus(Qt.MouseFocusReason)
            verify(!ring.visible)
            mousePress(button)
            verify(ring.visible)
            mouseRelease(button)
            verify(!ring.visible)
            button.focus = false
            button.forceActiveFocus(Qt.TabFocusReason)
            verify(ring.visible)
        }
    }
}
