import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates

// Settings pages as page actions (SettingAction) in a page row: a filterable list of them,
// and the page chosen beside it, or in its place where the row is narrow. Kept for older
// applications; ConfigurationView replaces it.
Tavinoro.PageRow {
    id: root

    // actionName of the page shown first, once the row is wide enough.
    property string defaultPage
    property list<Tavinoro.PagePoolAction> actions
    // The page row and page pool of the SettingActions, by these names.
    property alias _stack: root
    property Tavinoro.PagePool _pool: Tavinoro.PagePool {}
    readonly property string title: depth < 2
        ? i18ndc("vel-mora6", "@title:window", "Settings") // qmllint disable unqualified
        : i18ndc("vel-mora6", "@title:window", "Settings — %1", __secondTitle) // qmllint disable unqualified
    property bool completed: false

    signal backRequested(var event)

    // What pages that ask for their window get: this row, standing in for one.
    function applicationWindow() {
        return _fakeApplicationWindow
    }

    readonly property QtObject _fakeApplicationWindow: QtObject {
        readonly property Item pageStack: root
        readonly property bool controlsVisible: true
        readonly property QtObject globalDrawer: null
        readonly property QtObject contextDrawer: null
        readonly property real width: root.width
        readonly property real height: root.height
        readonly property Item overlay: root
    }

    function getActionByName(actionName) {
        for (let i = 0; i < actions.length; ++i) {
            if (__untyped(actions[i]).actionName == actionName) // qmllint disable compiler
                return actions[i]
        }
        return undefined
    }

    function indexOfAction(action) {
        for (let i = 0; i < actions.length; ++i) {
            if (actions[i] === action)
                return i
        }
        return undefined
    }

    padding: 0
    columnWidth: Tavinoro.Units.gridUnit * 13
    globalToolBar.style: Tavinoro.ApplicationHeaderStyle.ToolBar
    globalToolBar.showNavigationButtons: currentIndex > 0 ? Tavinoro.ApplicationHeaderStyle.ShowBackButton
                                                          : Tavinoro.ApplicationHeaderStyle.NoNavigationButtons

    onBackRequested: event => {
        if (depth > 1 && !wideMode && currentIndex !== 0) {
            event.accepted = true
            pop()
        }
    }

    Component.onCompleted: completed = true

    initialPage: Tavinoro.ScrollablePage {
        padding: 0
        titleDelegate: RowLayout {
            spacing: Tavinoro.Units.smallSpacing

            QQC2.ToolButton {
                visible: root.layers.depth > 1 // qmllint disable unqualified
                display: QQC2.AbstractButton.IconOnly
                icon.name: "go-previous-view"
                text: i18ndc("vel-mora6", "@action:intoolbar", "Go back") // qmllint disable unqualified
                onClicked: root.layers.pop() // qmllint disable unqualified
            }

            Tavinoro.SearchField {
                Layout.fillWidth: true
                onTextChanged: actionList.filterText = text.toLowerCase() // qmllint disable unqualified
            }
        }

        ListView {
            id: actionList

            property string filterText: ""
            property bool __initDone: false

            // The list grows with its rows; the page scrolls it.
            implicitHeight: contentHeight + topMargin + bottomMargin
            interactive: false
            currentIndex: -1
            topMargin: Math.round(Tavinoro.Units.smallSpacing / 2)
            bottomMargin: Math.round(Tavinoro.Units.smallSpacing / 2)
            // The visible actions, in order, whose text holds the filter text.
            readonly property var __shownActions: Array.from(root.actions).filter(
                action => action.visible && (filterText === "" || action.text.toLowerCase().includes(filterText)))

            model: __shownActions

            // The current row is highlighted. Not checked: a checked button would make its
            // action checkable, and a page action's check state tells where its page is.
            delegate: Delegates.RoundedItemDelegate {
                required property int index
                required property Tavinoro.PagePoolAction modelData

                action: modelData
                onClicked: {
                    actionList.currentIndex = index // qmllint disable unqualified
                    root.__giveTitle(text) // qmllint disable unqualified
                }
            }

            onWidthChanged: {
                if (__initDone || root.width < Tavinoro.Units.gridUnit * 30)
                    return
                __initDone = true
                // On the next turn: the list is a page of the row whose pages the first one
                // changes, while the row is still giving the list its width.
                Qt.callLater(__showFirstPage) // qmllint disable type
            }

            function __showFirstPage() {
                const chosen = root.getActionByName(root.defaultPage)
                // The row of the page shown, wherever hidden actions put it in the list.
                if (chosen) {
                    chosen.trigger()
                    actionList.currentIndex = __shownActions.indexOf(chosen)
                } else if (root.actions.length > 0) {
                    root.actions[0].trigger()
                    actionList.currentIndex = __shownActions.indexOf(root.actions[0])
                    root.__giveTitle(root.actions[0].text)
                }
            }
        }
    }

    readonly property string __secondTitle: {
        const second = depth > 1 ? __untyped(items[1]) : null
        return second && second.title ? second.title : ""
    }

    function __untyped(object: QtObject): var {
        return object
    }

    // A page without a title of its own takes its row's text.
    function __giveTitle(text: string) {
        const page = __untyped(currentItem)
        if (page && page.title === "")
            page.title = text
    }
}
