import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

Item {
    width: 100
    height: 100

    Tavinoro.ApplicationWindow {
        id: window

        width: 800
        height: 600
        visible: true

        Component {
            id: cardComponent
            FormCard {
                width: 300
            }
        }

        Component {
            id: bareCard
            FormCard {
                Rectangle {
                    implicitWidth: 100
                    implicitHeight: 20
                }
            }
        }

        Component {
            id: paddedCard
            FormCard {
                property alias first: first
                property alias second: second
                width: 300
                padding: 4
                Rectangle {
                    id: first
                    Layout.fillWidth: true
                    implicitHeight: 20
                }
                Rectangle {
                    id: second
                    implicitHeight: 30
                }
            }
        }

        Component {
            id: headerOverCard
            ColumnLayout {
                property alias header: header
                property alias card: card
                spacing: 0
                FormHeader {
                    id: header
                    title: "Section"
                }
                FormCard {
                    id: card
                    Rectangle {
                        implicitHeight: 10
                    }
                }
            }
        }

        Component {
            id: headerComponent
            FormHeader {
                width: 300
                title: "Section"
            }
        }

        Component {
            id: actionComponent
            T.Action {
            }
        }

        Component {
            id: dialogComponent
            FormCardDialog {
                Rectangle {
                    implicitWidth: 50
                    implicitHeight: 40
                }
            }
        }

        Component {
            id: loaderComponent
            ContentItemLoader {
                width: 40
                height: 30
            }
        }

        Component {
            id: plainItem
            Item {
            }
        }

        Component {
            id: pageComponent
            FormCardPage {
                anchors.fill: parent
                property alias card: card
                FormHeader {
                    title: "General"
                }
                FormCard {
                    id: card
                    Rectangle {
                        implicitHeight: 40
                    }
                }
                FormSectionText {
                    text: "A note under the card"
                }
            }
        }

        TestCase {
            name: "FormCard"
            when: windowShown

            function init() {
                Tavinoro.Units.gridUnit = 18
            }

            function cleanup() {
                Tavinoro.Units.reset()
                Tavinoro.ColorScheme.reset()
            }

            function surfaceOf(card) {
                return card.children[0]
            }

            function columnOf(card) {
                return surfaceOf(card).children[0]
            }

            function viewColor(role) {
                return Tavinoro.ColorScheme.color(Tavinoro.Theme.View, role)
            }

            function test_units() {
                compare(FormCardUnits.horizontalPadding, Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing)
                compare(FormCardUnits.verticalPadding, Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing)
                compare(FormCardUnits.verticalSpacing, Tavinoro.Units.smallSpacing)
                compare(FormCardUnits.horizontalSpacing, Tavinoro.Units.largeSpacing)
            }

            function test_widthRule_data() {
                return [{
                        "tag": "narrower",
                        "extra": -50
                    }, {
                        "tag": "exactly the maximum",
                        "extra": 0
                    }, {
                        "tag": "one pixel wider",
                        "extra": 1
                    }, {
                        "tag": "much wider",
                        "extra": 201
                    },]
            }

            function test_widthRule(data) {
                const card = createTemporaryObject(cardComponent, window)
                card.width = card.maximumWidth + data.extra
                const restricted = data.extra > 0
                const surface = surfaceOf(card)
                compare(card.cardWidthRestricted, restricted)
                compare(columnOf(card)._roundCorners, restricted)
                compare(surface.radius, restricted ? Tavinoro.Units.cornerRadius : 0)
                const margin = restricted ? Math.round(data.extra / 2) : -1
                compare(surface.x, margin)
                compare(surface.width, card.width - 2 * margin)
                compare(surface.height, card.height)
            }

            function test_noImplicitWidth() {
                const card = createTemporaryObject(bareCard, window)
                compare(card.implicitWidth, 0)
                compare(card.width, 0)
            }

            function test_darkness_data() {
                return [{
                        "tag": "white",
                        "background": "#ffffff",
                        "dark": false
                    }, {
                        "tag": "transparent black",
                        "background": "#00000000",
                        "dark": false
                    }, {
                        "tag": "darkness exactly 0.4",
                        "background": "#999999",
                        "dark": true
                    }, {
                        "tag": "a little lighter",
                        "background": "#9a9a9a",
                        "dark": false
                    }, {
                        "tag": "black",
                        "background": "#000000",
                        "dark": true
                    },]
            }

            function test_darkness(data) {
                Tavinoro.ColorScheme.setColor(Tavinoro.Theme.View, "backgroundColor", data.background)
                const card = createTemporaryObject(cardComponent, window)
                const surface = surfaceOf(card)
                const background = viewColor("backgroundColor")
                compare(surface.isDarkColor, data.dark)
                compare(surface.color, background)
                compare(surface.border.width, 1)
                compare(surface.border.color, data.dark ? Qt.darker(background, 1.2) : Tavinoro.ColorUtils.linearInterpolation(background, viewColor("textColor"), 0.15))
                compare(surface.shadow.size, data.dark ? Tavinoro.Units.smallSpacing : Tavinoro.Units.largeSpacing)
                compare(surface.shadow.color, Qt.alpha(viewColor("textColor"), 0.10))
            }

            function test_darknessFormula() {
                const surface = surfaceOf(createTemporaryObject(cardComponent, window))
                compare(surface.getDarkness(Qt.color("#ffffff")), 0)
                compare(surface.getDarkness(Qt.color("#000000")), 1)
                compare(surface.getDarkness(Qt.color("#999999")), 0.4)
            }

            function test_viewColoursWhateverTheSurroundings() {
                Tavinoro.ColorScheme.setColor(Tavinoro.Theme.Window, "backgroundColor", "#123456")
                const card = createTemporaryObject(cardComponent, window)
                compare(surfaceOf(card).color, viewColor("backgroundColor"))
            }

            function test_paddingAndStacking() {
                const card = createTemporaryObject(paddedCard, window)
                waitForItemPolished(columnOf(card))
                compare(card.first.mapToItem(card, 0, 0).y, 5)
                // Full width: the surface reaches one pixel past each side.
                compare(card.first.mapToItem(card, 0, 0).x, -1 + 4 + 1)
                compare(card.first.width, card.width + 2 - 2 * (4 + 1))
                compare(card.second.y, card.first.y + card.first.height)
                compare(card.implicitHeight, 4 + 4 + 20 + 30 + 2)
            }

            function test_paddingsCascade() {
                const card = createTemporaryObject(cardComponent, window, {
                        "padding": 2
                    })
                compare(card.topPadding, 2)
                card.verticalPadding = 3
                compare(card.topPadding, 3)
                compare(card.bottomPadding, 3)
                compare(card.leftPadding, 2)
                card.leftPadding = 7
                compare(card.leftPadding, 7)
                compare(card.rightPadding, 2)
            }

            // The header's title starts a small spacing inside the card's edge, restricted or not.
            function test_headerLinesUpWithCard_data() {
                return [{
                        "tag": "restricted",
                        "width": 700
                    }, {
                        "tag": "full width",
                        "width": 400
                    },]
            }

            function test_headerLinesUpWithCard(data) {
                const column = createTemporaryObject(headerOverCard, window, {
                        "width": data.width
                    })
                waitForItemPolished(column)
                const label = column.header.children[0].children[0]
                const restricted = data.width > column.card.maximumWidth
                compare(column.header.cardWidthRestricted, restricted)
                const titleX = label.mapToItem(column, label.leftPadding, 0).x
                if (restricted) {
                    const surfaceX = surfaceOf(column.card).mapToItem(column, 0, 0).x
                    compare(titleX - surfaceX, Tavinoro.Units.smallSpacing)
                } else {
                    compare(titleX, Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing)
                }
            }

            function test_headerLabel() {
                const header = createTemporaryObject(headerComponent, window)
                const label = header.children[0].children[0]
                compare(label.text, "Section")
                compare(label.font.weight, Font.DemiBold)
                compare(label.wrapMode, Text.WordWrap)
                compare(label.topPadding, Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing)
                compare(label.bottomPadding, Tavinoro.Units.smallSpacing)
                compare(label.Accessible.role, Accessible.Heading)
                compare(header.implicitHeight, header.children[0].implicitHeight)
            }

            // Under layout mirroring the header's title and a section text start at the right.
            function test_textsFollowMirroring_data() {
                return [
                    { tag: "header", text: page => page.card.parent.children[0].children[0].children[0] },
                    { tag: "header, mirrored", text: page => page.card.parent.children[0].children[0].children[0], mirrored: true },
                    { tag: "section text", text: page => page.card.parent.children[2] },
                    { tag: "section text, mirrored", text: page => page.card.parent.children[2], mirrored: true },
                ]
            }

            function test_textsFollowMirroring(data) {
                const page = createTemporaryObject(pageComponent, window.contentItem)
                page.LayoutMirroring.childrenInherit = true
                page.LayoutMirroring.enabled = !!data.mirrored
                const text = data.text(page)
                verify(text.text.length > 0)
                compare(text.effectiveHorizontalAlignment, data.mirrored ? Text.AlignRight : Text.AlignLeft)
            }

            function test_headerActionsAndTrailing() {
                const header = createTemporaryObject(headerComponent, window)
                const hidden = createTemporaryObject(actionComponent, window, {
                        "text": "Hidden"
                    })
                const shown = createTemporaryObject(actionComponent, window, {
                        "text": "Shown"
                    })
                const trailing = createTemporaryObject(plainItem, window)
                header.actions = [shown, null, hidden]
                header.trailing.push(trailing)
                const row = header.children[0]
                const buttons = Array.from(row.children).filter(child => child instanceof QQC2.ToolButton)
                compare(buttons.length, 2)
                compare(buttons[0].action, shown)
                compare(buttons[1].action, hidden)
                compare(row.children[row.children.length - 1], trailing)
            }

            function test_dialogWithoutButtons() {
                const dialog = createTemporaryObject(dialogComponent, window, {
                        "title": "Edit"
                    })
                dialog.open()
                tryCompare(dialog, "opened", true)
                compare(dialog.parent, window.overlay)
                verify(!dialog.footer.visible)
                compare(dialog.implicitFooterHeight, 0)
                compare(dialog.implicitHeight, dialog.contentHeight + dialog.topPadding + dialog.bottomPadding + dialog.implicitHeaderHeight + dialog.spacing)
                compare(dialog.x, Math.round((window.overlay.width - dialog.width) / 2))
                compare(dialog.y, Math.round((window.overlay.height - dialog.height) / 2))
                compare(dialog.padding, 0)
                verify(dialog.modal)
            }

            function test_dialogWithButtons() {
                const dialog = createTemporaryObject(dialogComponent, window, {
                        "title": "Edit",
                        "standardButtons": T.Dialog.Ok | T.Dialog.Cancel
                    })
                dialog.open()
                tryCompare(dialog, "opened", true)
                verify(dialog.footer.visible)
                compare(dialog.footer.count, 2)
                verify(dialog.implicitFooterHeight > 0)
                compare(dialog.implicitHeight, dialog.contentHeight + dialog.topPadding + dialog.bottomPadding + dialog.implicitHeaderHeight + dialog.spacing + dialog.implicitFooterHeight + dialog.spacing)
                compare(dialog.footer.leftPadding, FormCardUnits.horizontalPadding)
                compare(dialog.footer.bottomPadding, FormCardUnits.verticalPadding)
                compare(dialog.footer.topPadding, Tavinoro.Units.smallSpacing)
            }

            function test_dialogWidth_data() {
                return [{
                        "tag": "short title",
                        "title": "Edit",
                        "long": false
                    }, {
                        "tag": "long title",
                        "title": "A title far too long to fit into any dialog of this window ".repeat(3),
                        "long": true
                    },]
            }

            function test_dialogWidth(data) {
                const dialog = createTemporaryObject(dialogComponent, window, {
                        "title": data.title
                    })
                const parentWidth = window.overlay.width
                compare(dialog.width, data.long ? parentWidth - Tavinoro.Units.gridUnit * 2 : Tavinoro.Units.gridUnit * 15)
                compare(dialog.header.leftPadding, FormCardUnits.horizontalPadding)
                compare(dialog.header.topPadding, FormCardUnits.verticalPadding)
                compare(dialog.header.bottomPadding, 0)
            }

            function test_contentItemLoader() {
                const loader = createTemporaryObject(loaderComponent, window)
                const first = createTemporaryObject(plainItem, window)
                const second = createTemporaryObject(plainItem, window)
                loader.contentItem = first
                compare(first.parent, loader)
                compare(first.width, 40)
                compare(first.height, 30)
                loader.contentItem = second
                compare(loader.children.length, 1)
                compare(loader.children[0], second)
                compare(first.parent, null)
                // Still alive: its properties can be read and written.
                first.width = 12
                compare(first.width, 12)
                loader.contentItem = null
                compare(loader.children.length, 0)
                compare(second.parent, null)
                loader.contentItem = {
                    "width": 3
                }
                compare(loader.children.length, 0)
            }

            function test_contentItemLoaderInitialItem() {
                const item = createTemporaryObject(plainItem, window)
                const loader = createTemporaryObject(loaderComponent, window, {
                        "contentItem": item
                    })
                compare(item.parent, loader)
                compare(item.width, 40)
            }

            function test_page() {
                const page = createTemporaryObject(pageComponent, window.contentItem)
                verify(page instanceof Tavinoro.ScrollablePage)
                compare(page.topPadding, 0)
                compare(page.leftPadding, 0)
                compare(page.rightPadding, 0)
                const layout = page.card.parent
                verify(layout instanceof ColumnLayout)
                compare(layout.spacing, 0)
                compare(layout.children.length, 3)
                compare(layout.width, page.flickable.width)
                const window_ = Tavinoro.ColorScheme.color(Tavinoro.Theme.Window, "backgroundColor")
                compare(page.background.color, Tavinoro.ColorUtils.linearInterpolation(window_, viewColor("backgroundColor"), 0.5))
            }

            function test_sectionText() {
                const page = createTemporaryObject(pageComponent, window.contentItem)
                const text = page.card.parent.children[2]
                compare(text.color, Tavinoro.ColorScheme.color(Tavinoro.Theme.Window, "disabledTextColor"))
                compare(text.wrapMode, Text.WordWrap)
                compare(text.Layout.maximumWidth, Tavinoro.Units.gridUnit * 30)
                compare(text.Layout.alignment, Qt.AlignHCenter)
                compare(text.Layout.leftMargin, Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing)
                compare(text.Layout.topMargin, Tavinoro.Units.largeSpacing)
            }
        }
    }
}
