import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 800
    height: 500

    Component {
        id: pageComponent

        Tavinoro.Page {
            property string word
            title: word
        }
    }

    Component {
        id: rowComponent

        Tavinoro.PageRow {
            width: 800
            height: 500
            columnWidth: 200
        }
    }

    Component {
        id: titledPage

        Tavinoro.Page {
            title: "Plain"
            titleDelegate: QQC2.Label {
                objectName: "customTitle"
                text: "Custom"
            }
        }
    }

    Component {
        id: notAnItem

        QtObject {}
    }

    // A page that keeps the user from going back once.
    Component {
        id: stubbornPage

        Tavinoro.Page {
            property int refusals: 1
            onBackRequested: event => {
                if (refusals > 0) {
                    --refusals
                    event.accepted = true
                }
            }
        }
    }

    Item {
        id: elsewhere
    }

    TestCase {
        name: "PageRow"
        when: windowShown

        function init() {
            Tavinoro.Units.longDuration = 0
        }

        function cleanup() {
            Tavinoro.Units.reset()
        }

        function whenGone(object) {
            let gone = false
            object.Component.destruction.connect(() => { gone = true })
            return () => gone
        }

        function titles(row) {
            return row.items.map(page => page.title)
        }

        function visibleTexts(item, found) {
            found = found || []
            for (const child of Array.from(item.children)) {
                if (!child.visible)
                    continue
                if (child.text !== undefined && child.text !== "")
                    found.push(String(child.text))
                visibleTexts(child, found)
            }
            return found
        }

        function test_pushPutsThePageAfterTheCurrentOne() {
            const row = createTemporaryObject(rowComponent, root)
            row.push(pageComponent, { word: "a" })
            row.push(pageComponent, { word: "b" })
            row.push(pageComponent, { word: "c" })
            compare(row.depth, 3)
            compare(row.currentIndex, 2)
            compare(row.currentItem.title, "c")
            row.currentIndex = 0
            row.push(pageComponent, { word: "d" })
            compare(titles(row), ["a", "d"])
            compare(row.currentItem.title, "d")
            compare(row.lastItem.title, "d")
        }

        function test_replaceTakesTheCurrentPagesPlace() {
            const row = createTemporaryObject(rowComponent, root)
            row.replace(pageComponent, { word: "first" })
            compare(titles(row), ["first"])
            row.push(pageComponent, { word: "a" })
            row.push(pageComponent, { word: "b" })
            row.currentIndex = 1
            row.replace(pageComponent, { word: "c" })
            compare(titles(row), ["first", "c"])
            compare(row.currentIndex, 1)
        }

        function test_popRemovesTheLastOrThePagesAfterOne() {
            const row = createTemporaryObject(rowComponent, root)
            const first = row.push(pageComponent, { word: "a" })
            row.push(pageComponent, { word: "b" })
            const last = row.push(pageComponent, { word: "c" })
            compare(row.pop(), last)
            compare(titles(row), ["a", "b"])
            row.push(pageComponent, { word: "c" })
            row.pop(first)
            compare(titles(row), ["a"])
            compare(row.currentIndex, 0)
            row.clear()
            compare(row.depth, 0)
            compare(row.currentItem, null)
            compare(row.currentIndex, -1)
        }

        // Made by the row: destroyed when it leaves. Handed in: back to its parent, hidden,
        // and in the state it had when it comes again.
        function test_pagesLeaveAsTheyCame() {
            const row = createTemporaryObject(rowComponent, root)
            const made = row.push(pageComponent, { word: "made" })
            const madeGone = whenGone(made)
            const given = pageComponent.createObject(elsewhere, { word: "given" })
            row.replace(given)
            tryVerify(madeGone)
            compare(row.items, [given])
            verify(given.visible)
            given.word = "changed"
            row.clear()
            compare(given.parent, elsewhere)
            verify(!given.visible)
            row.push(given)
            compare(row.currentItem.title, "changed")
            verify(given.visible)
            given.destroy()
        }

        function test_aPageDestroyedElsewhereLeavesTheRow() {
            const row = createTemporaryObject(rowComponent, root)
            row.push(pageComponent, { word: "a" })
            const doomed = row.push(pageComponent, { word: "b" })
            doomed.destroy()
            tryCompare(row, "depth", 1)
            compare(row.currentItem.title, "a")
        }

        function test_nothingToPush_data() {
            return [
                { tag: "null", page: null, message: "push: no page to show" },
                { tag: "missing file", page: Qt.resolvedUrl("Missing.qml"), message: /push: the page cannot be made: .*Missing.qml/ },
                { tag: "not an item", page: notAnItem, message: /push: not a page: QObject.*/ },
            ]
        }

        function test_nothingToPush(data) {
            const row = createTemporaryObject(rowComponent, root)
            row.push(pageComponent, { word: "a" })
            ignoreWarning(data.message)
            compare(row.push(data.page), null)
            compare(titles(row), ["a"])
        }

        // Columns of columnWidth side by side, the last shown filling the rest; too narrow for
        // two, only the current page.
        function test_columns_data() {
            return [
                { tag: "wide", width: 700, mirrored: false, shown: [1, 2, 3], x: [0, 200, 400], widths: [200, 200, 300] },
                { tag: "wide, current before the last columns", width: 700, mirrored: false, current: 0, shown: [0, 1, 2], x: [0, 200, 400], widths: [200, 200, 300] },
                { tag: "right to left", width: 700, mirrored: true, shown: [1, 2, 3], x: [500, 300, 0], widths: [200, 200, 300] },
                { tag: "narrow", width: 399, mirrored: false, shown: [3], x: [0], widths: [399] },
            ]
        }

        function test_columns(data) {
            const row = createTemporaryObject(rowComponent, root, { width: data.width })
            row.LayoutMirroring.enabled = data.mirrored
            row.LayoutMirroring.childrenInherit = true
            const pages = ["a", "b", "c", "d"].map(word => row.push(pageComponent, { word: word }))
            if (data.current !== undefined)
                row.currentIndex = data.current
            compare(row.wideMode, data.width >= 400)
            const shown = []
            for (let i = 0; i < pages.length; ++i) {
                const column = pages[i].parent.parent
                if (!column.visible)
                    continue
                shown.push(i)
                const index = shown.length - 1
                compare(column.x, data.x[index], "x of page " + i)
                compare(column.width, data.widths[index], "width of page " + i)
                compare(pages[i].width, column.width)
            }
            compare(shown, data.shown)
        }

        function test_initialPageComesFirst() {
            const page = pageComponent.createObject(elsewhere, { word: "start" })
            const row = createTemporaryObject(rowComponent, root, { initialPage: page })
            compare(row.items, [page])
            row.destroy()
            page.destroy()
        }

        function test_popHiddenPagesAsTheCurrentIndexGoesBack() {
            const row = createTemporaryObject(rowComponent, root, { width: 300, popHiddenPages: true })
            row.push(pageComponent, { word: "a" })
            row.push(pageComponent, { word: "b" })
            row.push(pageComponent, { word: "c" })
            row.currentIndex = 1
            compare(titles(row), ["a", "b"])
        }

        function test_goBackAsksTheCurrentPageFirst() {
            const row = createTemporaryObject(rowComponent, root)
            row.push(pageComponent, { word: "a" })
            row.push(stubbornPage)
            row.goBack()
            compare(row.depth, 2)
            row.goBack()
            compare(row.depth, 1)
        }

        function test_headerShowsTitleActionsAndTheWayBack() {
            const row = createTemporaryObject(rowComponent, root, { width: 300 })
            const first = row.push(pageComponent, { word: "First" })
            verify(visibleTexts(first.parent.parent).indexOf("First") >= 0)
            verify(visibleTexts(first.parent.parent).indexOf("Navigate Back") < 0)
            const second = row.push(titledPage)
            const texts = visibleTexts(second.parent.parent)
            verify(texts.indexOf("Custom") >= 0, texts)
            verify(texts.indexOf("Plain") < 0, texts)
            verify(texts.indexOf("Navigate Back") >= 0, texts)
            row.globalToolBar.showNavigationButtons = Tavinoro.ApplicationHeaderStyle.NoNavigationButtons
            verify(visibleTexts(second.parent.parent).indexOf("Navigate Back") < 0)
            row.globalToolBar.style = Tavinoro.ApplicationHeaderStyle.None
            compare(second.y, 0)
            verify(visibleTexts(second.parent.parent).indexOf("Custom") < 0)
        }

        // Whoever pushed a layer sees busy go true and then false, also when layers come in at
        // once (durations of 0).
        function test_layerIsBusyWhileItComesIn_data() {
            return [{ tag: "instant", duration: 0 }, { tag: "animated", duration: 50 }]
        }

        function test_layerIsBusyWhileItComesIn(data) {
            Tavinoro.Units.longDuration = data.duration
            const row = createTemporaryObject(rowComponent, root)
            row.push(pageComponent, { word: "base" })
            const changes = []
            row.layers.busyChanged.connect(() => changes.push(row.layers.busy))
            compare(row.layers.depth, 1)
            const layer = row.layers.push(pageComponent, { word: "layer" })
            compare(row.layers.depth, 2)
            compare(row.layers.currentItem, layer)
            compare(row.layers.items, [layer])
            tryCompare(row.layers, "busy", false)
            compare(changes, [true, false])
            compare(layer.width, row.width)
            compare(layer.parent.parent.opacity, 1)
        }

        function test_layerBackButtonAsksThePage() {
            const row = createTemporaryObject(rowComponent, root)
            const layer = row.layers.push(stubbornPage)
            const gone = whenGone(layer)
            row.goBack()
            compare(row.layers.depth, 2)
            row.goBack()
            compare(row.layers.depth, 1)
            tryVerify(gone)
        }

        function test_layerDestroyedElsewhereLeaves() {
            const row = createTemporaryObject(rowComponent, root)
            const layer = row.layers.push(pageComponent, { word: "layer" })
            tryCompare(row.layers, "busy", false)
            layer.destroy()
            tryCompare(row.layers, "depth", 1)
            verify(!row.layers.visible)
        }
    }
}
