import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates
import org.ovo.velmora.settings

Item {
    id: root

    width: 800
    height: 500

    Component {
        id: fixture

        CategorizedFixture {
            height: 500
        }
    }

    TestCase {
        name: "CategorizedSettings"
        when: windowShown

        function init() {
            Tavinoro.Units.longDuration = 0
        }

        function cleanup() {
            Tavinoro.Units.reset()
        }

        function descendants(item, accept, found) {
            found = found || []
            for (const child of Array.from(item.children)) {
                if (accept(child))
                    found.push(child)
                descendants(child, accept, found)
            }
            return found
        }

        function rows(settings) {
            return descendants(settings, item => item instanceof Delegates.RoundedItemDelegate && item.visible)
        }

        function rowTexts(settings) {
            return rows(settings).map(row => row.text)
        }

        function makeSettings(width, properties) {
            const settings = createTemporaryObject(fixture, root, Object.assign({ width: width }, properties ?? {}))
            verify(settings.completed)
            return settings
        }

        function test_listAndRow() {
            const settings = makeSettings(800)
            compare(settings._stack, settings)
            verify(settings._pool instanceof Tavinoro.PagePool)
            compare(settings.padding, 0)
            compare(settings.columnWidth, Tavinoro.Units.gridUnit * 13)
            compare(settings.applicationWindow().pageStack, settings)
            compare(settings.applicationWindow().overlay, settings)
            verify(settings.applicationWindow().controlsVisible)
            compare(settings.applicationWindow().width, settings.width)
            tryVerify(() => rows(settings).length === 2)
            compare(rowTexts(settings), ["General", "Network"])
            compare(settings.getActionByName("network"), settings.actions[2])
            compare(settings.getActionByName("nothing"), undefined)
            compare(settings.indexOfAction(settings.actions[1]), 1)
        }

        // Too narrow, no page; widened, the default page, once.
        function test_firstPageOnceWideEnough() {
            const gridUnit = Tavinoro.Units.gridUnit
            const settings = makeSettings(gridUnit * 30 - 1, { defaultPage: "network" })
            wait(0)
            compare(settings.depth, 1)
            compare(settings.title, "Settings")
            settings.width = gridUnit * 40
            tryCompare(settings, "depth", 2)
            compare(settings.currentItem.title, "Connections")
            compare(settings.title, "Settings — Connections")
            settings.pop()
            settings.width = gridUnit * 45
            wait(0)
            compare(settings.depth, 1)
        }

        // Without a default, the first action; its page takes the action's text as title.
        function test_firstActionWithoutADefault() {
            const settings = makeSettings(800)
            tryCompare(settings, "depth", 2)
            compare(settings.currentItem.title, "General")
            compare(settings.title, "Settings — General")
            const highlighted = rows(settings).filter(row => row.highlighted).map(row => row.text)
            compare(highlighted, ["General"])
        }

        function test_rowShowsItsPage() {
            const settings = makeSettings(800)
            tryCompare(settings, "depth", 2)
            const network = rows(settings).find(row => row.text === "Network")
            mouseClick(network)
            compare(settings.depth, 2)
            compare(settings.currentItem.title, "Connections")
            verify(network.highlighted)
        }

        function test_filter() {
            const settings = makeSettings(800)
            const field = descendants(settings, item => item instanceof Tavinoro.SearchField)[0]
            field.text = "NET"
            tryVerify(() => rows(settings).length === 1)
            compare(rowTexts(settings), ["Network"])
        }

        // Back, narrow and past the first page: the row goes back itself.
        function test_backRequested_data() {
            return [
                { tag: "narrow", wide: false, accepted: true, depth: 1 },
                { tag: "wide", wide: true, accepted: false, depth: 2 },
            ]
        }

        function test_backRequested(data) {
            const gridUnit = Tavinoro.Units.gridUnit
            const settings = makeSettings(gridUnit * 40)
            tryCompare(settings, "depth", 2)
            settings.width = data.wide ? gridUnit * 40 : gridUnit * 20
            compare(settings.wideMode, data.wide)
            const event = { accepted: false }
            settings.backRequested(event)
            compare(event.accepted, data.accepted)
            compare(settings.depth, data.depth)
        }
    }
}
