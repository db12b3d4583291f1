import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    Component {
        id: pageComponent

        Tavinoro.Page {
            property string word
            title: "Layer " + word
            actions: [
                Tavinoro.Action {
                    text: "Act"
                }
            ]
        }
    }

    Component {
        id: buttonsPageComponent

        Tavinoro.Page {
            readonly property Item buttons: buttonBox
            title: "Buttons"
            footer: QQC2.ToolBar {
                contentItem: QQC2.DialogButtonBox {
                    id: buttonBox
                    alignment: Qt.AlignRight
                    standardButtons: QQC2.Dialog.Save | QQC2.Dialog.Reset
                }
            }
        }
    }

    Component {
        id: notAPage

        Item {}
    }

    Component {
        id: brokenComponent

        Tavinoro.Page {
            Component.onCompleted: undefinedFunction() // qmllint disable unqualified
        }
    }

    Tavinoro.ApplicationWindow {
        id: appWindow

        width: 600
        height: 500
        visible: true

        TestCase {
            name: "PageStack"
            when: windowShown

            // The page of a layer a test leaves open, closed however the test ends.
            property Tavinoro.Page openPage: null

            function cleanup() {
                if (openPage) {
                    openPage.closeDialog()
                    tryVerify(() => openPage === null)
                }
            }

            function findText(item, text) {
                for (const child of Array.from(item.children)) {
                    const found = child.text === text ? child : findText(child, text)
                    if (found)
                        return found
                }
                return null
            }

            function whenGone(object) {
                let gone = false
                object.Component.destruction.connect(() => { gone = true })
                return () => gone
            }

            function test_pushDialogLayer() {
                const page = appWindow.pageStack.pushDialogLayer(pageComponent, { word: "one" }, { width: 300, height: 250 })
                verify(page)
                compare(page.word, "one")
                const layer = page.parent.parent
                tryCompare(layer, "opacity", 1)
                compare(layer.width, 300)
                compare(layer.height, 250)
                compare(page.width, page.parent.width)
                compare(page.height, page.parent.height)
                // The dialog's header tells the page's title and shows its actions.
                const texts = []
                const visit = item => {
                    for (const child of Array.from(item.children)) {
                        if (child.text !== undefined && child.visible)
                            texts.push(String(child.text))
                        visit(child)
                    }
                }
                visit(layer)
                verify(texts.indexOf("Layer one") >= 0, texts)
                verify(texts.indexOf("Act") >= 0, texts)

                const gone = whenGone(page)
                page.closeDialog()
                tryVerify(gone)
            }

            // The title starts, and buttons placed by their box's alignment end, where the reading
            // direction puts them.
            function test_layerMirrorsWithTheApplication() {
                const rightToLeft = Qt.application.layoutDirection === Qt.RightToLeft
                const page = appWindow.pageStack.pushDialogLayer(buttonsPageComponent, {}, { width: 560, height: 250 })
                verify(page)
                openPage = page
                tryCompare(page.parent.parent, "opacity", 1)
                const box = page.buttons
                compare(box.mirrored, rightToLeft)
                verify(box.contentItem.width < box.width / 2)
                compare(box.contentItem.x < box.width / 2, rightToLeft)
                const title = findText(page.parent.parent, page.title)
                verify(title)
                compare(title.effectiveHorizontalAlignment, rightToLeft ? Text.AlignRight : Text.AlignLeft)
            }

            // The size given is kept while the window has room for it, with a grid unit of margin.
            function test_layerFitsTheWindow_data() {
                const margin = Tavinoro.Units.gridUnit * 2
                return [
                    { tag: "room enough", width: 300, height: 250, shownWidth: 300, shownHeight: 250 },
                    { tag: "too large", width: 900, height: 800,
                      shownWidth: appWindow.width - margin, shownHeight: appWindow.height - margin },
                ]
            }

            function test_layerFitsTheWindow(data) {
                openPage = appWindow.pageStack.pushDialogLayer(pageComponent, {}, { width: data.width, height: data.height })
                verify(openPage)
                const layer = openPage.parent.parent
                tryCompare(layer, "opacity", 1)
                compare(layer.width, data.shownWidth)
                compare(layer.height, data.shownHeight)
            }

            function test_urlOfAPage() {
                const page = appWindow.pageStack.pushDialogLayer(Qt.resolvedUrl("LayerPage.qml"))
                verify(page)
                compare(page.title, "From a file")
                const gone = whenGone(page)
                page.closeDialog()
                tryVerify(gone)
            }

            function test_nothingToShow_data() {
                return [
                    { tag: "null", page: null, message: "pushDialogLayer: no page to show" },
                    { tag: "missing file", page: Qt.resolvedUrl("Missing.qml"), message: /pushDialogLayer: the page cannot be made: .*Missing.qml/ },
                    { tag: "not a page", page: notAPage, message: /pushDialogLayer: not a page: .*/ },
                ]
            }

            function test_nothingToShow(data) {
                ignoreWarning(data.message)
                compare(appWindow.pageStack.pushDialogLayer(data.page), null)
                const open = Array.from(appWindow.overlay.children).filter(child => child.visible)
                compare(open.length, 0)
            }
        }
    }
}
