import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates
import org.ovo.velmora.statefulapp.private
import VelmoraStatefulTestSupport

Item {
    id: root

    Component {
        id: applicationComponent

        TestApplication {}
    }

    Component {
        id: pageComponent

        YQuickCommandBarPage {}
    }

    Tavinoro.ApplicationWindow {
        id: appWindow

        width: 800
        height: 600
        visible: true

        // Here, so that key presses reach the window the page opens in.
        TestCase {
            id: testCase

            name: "YQuickCommandBarPage"
            when: windowShown

            property TestApplication application

            SignalSpy {
                id: triggeredSpy
                signalName: "triggered"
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

            function rows(page) {
                return descendants(page.view, item => item instanceof Delegates.RoundedItemDelegate && item.visible)
                    .sort((a, b) => a.index - b.index)
            }

            function openPage() {
                const page = createTemporaryObject(pageComponent, appWindow, { application: application })
                verify(page)
                page.open()
                tryCompare(page, "opened", true)
                return page
            }

            function placeholder(page) {
                return descendants(page.contentItem, item => item instanceof Tavinoro.PlaceholderMessage)[0]
            }

            function init() {
                appWindow.requestActivate()
                tryCompare(appWindow, "active", true)
                application = createTemporaryObject(applicationComponent, testCase)
                application.addTestAction("open", "&Open File", ["Ctrl+O"])
                application.addTestAction("save", "Save")
                triggeredSpy.target = application
                triggeredSpy.clear()
            }

            function test_rowsShowTextsAndShortcuts() {
                const page = openPage()
                tryVerify(() => rows(page).length === 2)
                const shown = rows(page)
                compare(shown.map(row => row.text), ["Open File", "Save"])
                compare(shown.map(row => row.shortcut), ["Ctrl+O", ""])
                compare(placeholder(page).visible, false)
            }

            function test_filterThatMatchesNothing() {
                const page = openPage()
                keyClick(Qt.Key_Z)
                keyClick(Qt.Key_Z)
                compare(page.text, "zz")
                compare(application.actionsModel.filterString, "zz")
                tryVerify(() => rows(page).length === 0)
                compare(placeholder(page).visible, true)
                compare(placeholder(page).text, "No results found")
            }

            function test_typedTextFiltersTheRows() {
                const page = openPage()
                keyClick(Qt.Key_O)
                keyClick(Qt.Key_F)
                tryVerify(() => rows(page).length === 1)
                compare(rows(page)[0].text, "Open File")
            }

            function test_clickTriggersAndCloses() {
                const page = openPage()
                tryVerify(() => rows(page).length === 2)
                waitForRendering(page.contentItem)
                mouseClick(rows(page)[1])
                compare(triggeredSpy.count, 1)
                compare(triggeredSpy.signalArguments[0][0], "save")
                tryCompare(page, "visible", false)
            }

            function test_returnTriggersTheCurrentRow() {
                const page = openPage()
                keyClick(Qt.Key_S)
                tryVerify(() => rows(page).length === 1)
                keyClick(Qt.Key_Return)
                compare(triggeredSpy.count, 1)
                compare(triggeredSpy.signalArguments[0][0], "save")
                tryCompare(page, "visible", false)
            }
        }
    }
}
