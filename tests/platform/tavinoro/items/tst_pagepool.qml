import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 800
    height: 500

    Component {
        id: pageComponent

        Tavinoro.Page {
            title: "From a component"
        }
    }

    Tavinoro.PagePool {
        id: pool
    }

    Tavinoro.PageRow {
        id: row

        anchors.fill: parent
        columnWidth: 200
    }

    Tavinoro.Page {
        id: basePage

        title: "Base"
    }

    Tavinoro.PagePoolAction {
        id: fileAction

        // Relative to this file.
        page: "PoolPage.qml"
        pagePool: pool
        pageStack: row
        basePage: basePage
        initialProperties: ({ word: "file" })
    }

    Tavinoro.PagePoolAction {
        id: componentAction

        page: pageComponent
        pagePool: pool
        pageStack: row
        basePage: basePage
    }

    Tavinoro.PagePoolAction {
        id: layerAction

        page: "PoolPage.qml"
        pagePool: pool
        pageStack: row
        useLayers: true
    }

    TestCase {
        name: "PagePool"
        when: windowShown

        function init() {
            Tavinoro.Units.longDuration = 0
            row.layers.clear()
            row.clear()
            pool.clear()
            row.push(basePage)
        }

        function cleanup() {
            Tavinoro.Units.reset()
        }

        function test_samePageEachTime() {
            const first = pool.loadPageWithProperties("PoolPage.qml", { word: "one" })
            verify(first)
            compare(first.title, "Pool one")
            first.word = "kept"
            const again = pool.loadPageWithProperties(Qt.resolvedUrl("PoolPage.qml"), { word: "two" })
            compare(again, first)
            compare(again.title, "Pool kept")
            compare(pool.lastLoadedItem, first)
            compare(pool.lastLoadedUrl, Qt.resolvedUrl("PoolPage.qml"))
            verify(pool.contains("PoolPage.qml"))
            compare(pool.pageForUrl(pageComponent), null)
            compare(pool.loadPage(pageComponent), pool.loadPage(pageComponent))
            verify(pool.loadPage(pageComponent) !== first)
        }

        function test_poolOwnsItsPages() {
            const page = pool.loadPage(pageComponent)
            let gone = false
            page.Component.destruction.connect(() => { gone = true })
            gc()
            wait(0)
            verify(!gone)
            pool.clear()
            tryVerify(() => gone)
            compare(pool.pageForUrl(pageComponent), null)
        }

        function test_nothingToLoad_data() {
            return [
                { tag: "nothing", page: "", message: "PagePool: no page to load" },
                { tag: "missing file", page: "Missing.qml", message: /PagePool: the page cannot be made: .*Missing.qml/ },
            ]
        }

        function test_nothingToLoad(data) {
            ignoreWarning(data.message)
            compare(pool.loadPage(data.page), null)
        }

        // After the base page, in place of what followed it; checked while shown.
        function test_actionShowsItsPageAfterTheBasePage() {
            row.push(pageComponent)
            verify(!fileAction.checked)
            fileAction.trigger()
            compare(row.depth, 2)
            compare(row.items[0], basePage)
            compare(row.currentItem.title, "Pool file")
            verify(fileAction.checked)
            componentAction.trigger()
            compare(row.depth, 2)
            compare(row.currentItem.title, "From a component")
            verify(!fileAction.checked)
            verify(componentAction.checked)
            fileAction.trigger()
            compare(row.currentItem, pool.pageForUrl("PoolPage.qml"))
        }

        function test_actionOnALayer() {
            layerAction.trigger()
            compare(row.layers.depth, 2)
            compare(row.layers.currentItem, pool.pageForUrl("PoolPage.qml"))
            verify(layerAction.checked)
            layerAction.trigger()
            compare(row.layers.depth, 2)
        }
    }
}
