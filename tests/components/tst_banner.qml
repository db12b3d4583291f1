import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

Item {
    id: root

    width: 600
    height: 400

    Component {
        id: bannerComponent
        Banner {
            width: 500
            text: "Something happened."
        }
    }

    Component {
        id: actionComponent
        Tavinoro.Action {
            text: "Retry"
        }
    }

    Component {
        id: spyComponent
        SignalSpy {}
    }

    TestCase {
        name: "Banner"
        when: windowShown

        function init() {
            Tavinoro.Units.gridUnit = 18
        }

        function cleanup() {
            mouseMove(root, 599, 399)
            Tavinoro.Units.reset()
            Tavinoro.Settings.reset()
        }

        function makeBanner(properties) {
            const banner = createTemporaryObject(bannerComponent, root, properties || {})
            banner.visible = true
            waitForItemPolished(banner.contentItem)
            return banner
        }

        function part(banner, name) {
            return findChild(banner, name)
        }

        function iconCell(banner) {
            return banner.contentItem.children[0]
        }

        function test_hiddenUntilShown() {
            const banner = createTemporaryObject(bannerComponent, root, { showCloseButton: true })
            verify(!banner.visible)
            banner.visible = true
            verify(banner.visible)
            waitForItemPolished(banner.contentItem)
            mouseClick(part(banner, "closeButton"))
            verify(!banner.visible)
            banner.visible = true
            verify(banner.visible)
        }

        function test_closeButton() {
            const banner = makeBanner({ showCloseButton: true })
            const button = part(banner, "closeButton")
            compare(button.icon.name, "dialog-close")
            compare(button.display, QQC2.AbstractButton.IconOnly)
            compare(button.text, "Close")
            banner.showCloseButton = false
            verify(!button.visible)
        }

        function test_titleRow_data() {
            return [
                { tag: "title, one line", title: "Title", text: "Short.", row: 1, top: true },
                { tag: "no title, one line", title: "", text: "Short.", row: 0, top: false },
                { tag: "no title, several lines", title: "", text: "A text long enough to take more than a single line of this bar, "
                  + "and then some more words so that it wraps for sure.", row: 0, top: true },
            ]
        }

        function test_titleRow(data) {
            const banner = makeBanner({ title: data.title, text: data.text })
            const heading = part(banner, "heading")
            const label = part(banner, "label")
            compare(heading.visible, data.title !== "")
            compare(heading.level, 2)
            compare(label.Layout.row, data.row)
            compare(heading.Layout.row, data.title !== "" ? 0 : 1)
            compare(label.Layout.alignment, data.top ? Qt.AlignTop : Qt.AlignBaseline)
            verify(data.top || label.lineCount === 1)
            compare(label.wrapMode, Text.WordWrap)
            compare(label.verticalAlignment, Text.AlignVCenter)
            compare(label.color, banner.Tavinoro.Theme.textColor)
        }

        function test_textsFollowMirroring_data() {
            return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
        }

        function test_textsFollowMirroring(data) {
            const banner = makeBanner({ title: "Saved", text: "The document was saved." })
            banner.LayoutMirroring.childrenInherit = true
            banner.LayoutMirroring.enabled = data.mirrored
            const expected = data.mirrored ? Text.AlignRight : Text.AlignLeft
            compare(part(banner, "heading").effectiveHorizontalAlignment, expected, "title")
            compare(part(banner, "label").effectiveHorizontalAlignment, expected, "text")
        }

        function test_iconCell_data() {
            return [
                { tag: "without close button", close: false },
                { tag: "with close button", close: true },
            ]
        }

        function test_iconCell(data) {
            const banner = makeBanner({ showCloseButton: data.close })
            const size = data.close ? part(banner, "closeButton").implicitWidth : Tavinoro.Units.iconSizes.medium
            compare(iconCell(banner).Layout.preferredWidth, size)
            compare(iconCell(banner).Layout.preferredHeight, size)
            compare(part(banner, "label").Layout.minimumHeight, size)
        }

        function test_type_data() {
            return [
                { tag: "information", type: Tavinoro.MessageType.Information, icon: "data-information",
                  background: "activeBackgroundColor", line: "activeTextColor" },
                { tag: "positive", type: Tavinoro.MessageType.Positive, icon: "emblem-success",
                  background: "positiveBackgroundColor", line: "positiveTextColor" },
                { tag: "warning", type: Tavinoro.MessageType.Warning, icon: "data-warning",
                  background: "neutralBackgroundColor", line: "neutralTextColor" },
                { tag: "error", type: Tavinoro.MessageType.Error, icon: "data-error",
                  background: "negativeBackgroundColor", line: "negativeTextColor" },
                { tag: "unknown", type: 42, icon: "data-information",
                  background: "activeBackgroundColor", line: "activeTextColor" },
            ]
        }

        function test_type(data) {
            const banner = makeBanner({ type: data.type })
            const theme = banner.Tavinoro.Theme
            compare(iconCell(banner).children[0].source, data.icon)
            compare(banner.background.children[0].color, theme[data.background])
            const frame = Tavinoro.ColorUtils.linearInterpolation(theme.backgroundColor, theme.textColor, theme.frameContrast)
            const hue = theme[data.line]
            compare(part(banner, "separator").color, Qt.hsla(hue.hslHue, hue.hslSaturation, frame.hslLightness, 1))
        }

        function test_separatorSide_data() {
            return [
                { tag: "header", position: T.ToolBar.Header },
                { tag: "footer", position: T.ToolBar.Footer },
            ]
        }

        function test_separatorSide(data) {
            const banner = makeBanner({ position: data.position })
            const separator = part(banner, "separator")
            compare(separator.height, 1)
            compare(separator.width, banner.background.width)
            compare(separator.y, data.position === T.ToolBar.Header ? banner.background.height : -1)
        }

        function test_actions() {
            const banner = makeBanner()
            const toolbar = part(banner, "actionsLayout")
            verify(!toolbar.visible)
            banner.actions = [createTemporaryObject(actionComponent, root)]
            verify(toolbar.visible)
            verify(!toolbar.flat)
            compare(toolbar.alignment, Qt.AlignRight)
            compare(toolbar.Layout.row, 2)
            compare(toolbar.Layout.columnSpan, 3)
        }

        function test_size() {
            const banner = makeBanner()
            compare(banner.padding, Tavinoro.Units.smallSpacing)
            compare(banner.implicitHeight, Math.max(banner.implicitBackgroundHeight + banner.topInset + banner.bottomInset,
                                                    banner.contentHeight + banner.topPadding + banner.bottomPadding))
            compare(banner.implicitWidth, Math.max(banner.implicitBackgroundWidth + banner.leftInset + banner.rightInset,
                                                   banner.contentWidth + banner.leftPadding + banner.rightPadding))
        }

        function test_closeToolTip_data() {
            return [
                { tag: "hover", tablet: false, press: false, shown: true },
                { tag: "hover in tablet mode", tablet: true, press: false, shown: false },
                { tag: "press in tablet mode", tablet: true, press: true, shown: true },
            ]
        }

        function test_closeToolTip(data) {
            Tavinoro.Settings.tabletMode = data.tablet
            Tavinoro.Units.toolTipDelay = 0
            const banner = makeBanner({ showCloseButton: true })
            const button = part(banner, "closeButton")
            mouseMove(button, button.width / 2, button.height / 2)
            if (data.press)
                mousePress(button, button.width / 2, button.height / 2)
            if (data.shown) {
                tryCompare(button.QQC2.ToolTip, "visible", true)
            } else {
                wait(50)
                compare(button.QQC2.ToolTip.visible, false)
            }
            compare(button.QQC2.ToolTip.text, "Close")
            compare(button.QQC2.ToolTip.delay, Tavinoro.Units.toolTipDelay)
            if (data.press)
                mouseRelease(button, button.width / 2, button.height / 2)
        }

        function test_links() {
            const banner = makeBanner({ text: '<a href="https://example.org/more">More</a> about it' })
            const label = part(banner, "label")
            const activated = createTemporaryObject(spyComponent, root, { target: banner, signalName: "linkActivated" })
            const hovered = createTemporaryObject(spyComponent, root, { target: banner, signalName: "linkHovered" })
            label.linkActivated("https://example.org/more")
            compare(activated.count, 1)
            compare(activated.signalArguments[0][0], "https://example.org/more")
            // Over the link, at the start of the text.
            mouseMove(label, label.leftPadding + 4, label.height / 2)
            tryCompare(banner, "hoveredLink", "https://example.org/more")
            verify(hovered.count > 0)
            compare(hovered.signalArguments[0][0], "https://example.org/more")
        }
    }
}
