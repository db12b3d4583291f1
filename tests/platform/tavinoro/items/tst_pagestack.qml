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
