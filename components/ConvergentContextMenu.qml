import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import "private"

// A context menu described once, as a list of actions, and shown at each popup() in one of
// three forms: a menu with sub-menus (desktop), a bottom drawer or a centred dialog, the
// latter two with one page of form rows per level of nested actions. Each popup() makes a
// new pop-up, which destroys itself when it closes.
//
// One pop-up is on screen at a time: popup() closes the one that is open before it shows the
// next, so that `opened` and close() always refer to the pop-up on screen.
Item {
    id: root

    enum DisplayMode {
        BottomDrawer,
        ContextMenu,
        Dialog
    }

    default property list<T.Action> actions
    // Shown above the first level in the drawer and the dialog, never in the desktop menu.
    property Item headerContentItem: null
    // True from popup() until the pop-up on screen closes; writing it changes no pop-up.
    property bool opened: false
    // The form of the next popup().
    property int displayMode: Tavinoro.Settings.isMobile ? ConvergentContextMenu.BottomDrawer
                                                         : ConvergentContextMenu.ContextMenu

    property BottomDrawer _mobileMenuItem: null
    property QQC2.Dialog _dialogMenuItem: null
    property ActionsMenu _desktopMenuItem: null

    // After every closing of a pop-up of this menu, however it was closed.
    signal closed()

    // Opens a new pop-up of the current form as a child of `parent`, else of this item. The
    // desktop form opens at `position`, a point in `parent`, when both are given, else at
    // the pointer.
    function popup(parent = null, position = null) {
        __dismiss()
        const host = parent ? parent : root
        switch (displayMode) {
        case ConvergentContextMenu.BottomDrawer:
            _mobileMenuItem = mobileMenu.createObject(host)
            _mobileMenuItem.open()
            break
        case ConvergentContextMenu.Dialog:
            // Centred on the given item, or on the item this menu stands in.
            _dialogMenuItem = dialogMenu.createObject(host, { parent: parent ? parent : (root.parent ? root.parent : root) })
            _dialogMenuItem.open()
            break
        default:
            _desktopMenuItem = desktopMenu.createObject(host)
            if (parent && position)
                _desktopMenuItem.popup(parent, position)
            else
                _desktopMenuItem.popup()
            break
        }
        opened = true
    }

    function close() {
        if (_mobileMenuItem)
            _mobileMenuItem.close()
        else if (_dialogMenuItem)
            _dialogMenuItem.close()
        else if (_desktopMenuItem)
            _desktopMenuItem.close()
    }

    // Closes the pop-up on screen, which from now on no longer counts as this menu's.
    function __dismiss() {
        const current = _mobileMenuItem ?? _dialogMenuItem ?? _desktopMenuItem
        if (!current)
            return
        _mobileMenuItem = null
        _dialogMenuItem = null
        _desktopMenuItem = null
        current.close()
    }

    // A pop-up closed. Only the one on screen changes the state, before anyone hears of it,
    // so that a handler of closed() may open the menu again.
    function __popupClosed(menu: QtObject) {
        if (menu === _mobileMenuItem || menu === _dialogMenuItem || menu === _desktopMenuItem) {
            _mobileMenuItem = null
            _dialogMenuItem = null
            _desktopMenuItem = null
            opened = false
        }
        closed()
        menu.destroy()
    }

    onHeaderContentItemChanged: {
        if (headerContentItem)
            headerContentItem.Layout.fillWidth = true
    }

    // Pop-ups shown elsewhere would outlive the actions they show.
    Component.onDestruction: {
        for (const menu of [_mobileMenuItem, _dialogMenuItem, _desktopMenuItem]) {
            if (menu)
                menu.destroy()
        }
    }

    // The 6.4 linter reports the document's ids as unqualified inside components.
    // qmllint disable unqualified

    // The back row of the drawer and the dialog, shown above every level but the first.
    component NestedHeader: RowLayout {
        id: nestedHeader

        required property T.StackView stackView
        readonly property string __title: (stackView.currentItem as ContextMenuPage)?.title ?? ""

        Layout.fillWidth: true
        spacing: Tavinoro.Units.smallSpacing
        enabled: __title !== ""

        QQC2.ToolButton {
            icon.name: "draw-arrow-back-symbolic"
            text: i18ndc("vel-mora6", "@action:button", "Go Back")
            display: QQC2.AbstractButton.IconOnly
            onClicked: nestedHeader.stackView.pop()

            QQC2.ToolTip.text: text
            QQC2.ToolTip.visible: hovered
            QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
        }

        Tavinoro.Heading {
            Layout.fillWidth: true
            level: 2
            text: nestedHeader.__title
            elide: Text.ElideRight
            // Set, so that mirroring moves it: Latin text would stay left in a mirrored header.
            horizontalAlignment: Text.AlignLeft
        }
    }

    // The header of the drawer and the dialog: the back row on deeper levels, else the
    // application's header item, if any.
    component HeaderColumn: ColumnLayout {
        required property T.StackView stackView
        required property Item nestedHeader

        children: stackView.depth > 1 ? [nestedHeader]
                                      : (root.headerContentItem ? [root.headerContentItem] : [])
    }

    Component {
        id: desktopMenu

        ActionsMenu {
            id: menu

            actions: root.actions
            submenuComponent: subMenuMaker
            modal: true
            onClosed: root.__popupClosed(menu)
        }
    }

    Component {
        id: subMenuMaker

        ActionsMenu {
            submenuComponent: null
        }
    }

    Component {
        id: mobileMenu

        BottomDrawer {
            id: drawer

            property Item nestedHeader: NestedHeader {
                stackView: stackViewMenu
            }

            modal: true
            headerContentItem: HeaderColumn {
                stackView: stackViewMenu
                nestedHeader: drawer.nestedHeader
            }
            onClosed: root.__popupClosed(drawer)

            QQC2.StackView {
                id: stackViewMenu

                implicitWidth: currentItem ? currentItem.implicitWidth : 0
                implicitHeight: currentItem ? currentItem.implicitHeight : 0
                initialItem: ContextMenuPage {
                    stackView: stackViewMenu
                    actions: root.actions
                    popup: drawer
                }
            }
        }
    }

    Component {
        id: dialogMenu

        QQC2.Dialog {
            id: dialog

            property Item nestedHeader: NestedHeader {
                stackView: dialogStack
            }

            anchors.centerIn: parent
            width: parent ? Math.min(parent.width - Tavinoro.Units.gridUnit * 4, Tavinoro.Units.gridUnit * 30) : 0
            height: parent ? Math.min(parent.height - Tavinoro.Units.gridUnit * 4, implicitHeight) : 0
            padding: 0
            topPadding: 0
            bottomPadding: 0
            leftPadding: 0
            rightPadding: 0
            modal: true
            onClosed: root.__popupClosed(dialog)

            background: DialogRoundedBackground {}

            header: RowLayout {
                spacing: Tavinoro.Units.smallSpacing

                HeaderColumn {
                    Layout.fillWidth: true
                    Layout.leftMargin: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
                    Layout.topMargin: Tavinoro.Units.largeSpacing
                    Layout.bottomMargin: Tavinoro.Units.largeSpacing
                    spacing: Tavinoro.Units.smallSpacing
                    stackView: dialogStack
                    nestedHeader: dialog.nestedHeader
                }

                QQC2.ToolButton {
                    objectName: "closeButton"

                    Layout.alignment: Qt.AlignRight | Qt.AlignTop
                    Layout.rightMargin: Tavinoro.Units.largeSpacing
                    Layout.topMargin: Tavinoro.Units.largeSpacing
                    Layout.bottomMargin: Tavinoro.Units.largeSpacing
                    icon.name: hovered ? "window-close" : "window-close-symbolic"
                    text: i18ndc("vel-mora6", "@action:button close dialog", "Close")
                    display: QQC2.AbstractButton.IconOnly
                    onClicked: dialog.close()
                }
            }

            contentItem: QQC2.StackView { // qmllint disable deferred-property-id
                id: dialogStack

                implicitWidth: currentItem ? currentItem.implicitWidth : 0
                implicitHeight: (currentItem ? currentItem.implicitHeight : 0) + topPadding
                // The separator's line.
                topPadding: 1
                clip: true
                initialItem: ContextMenuPage {
                    stackView: dialogStack
                    actions: root.actions
                    popup: dialog
                }

                Tavinoro.Separator {
                    anchors.top: parent.top
                    anchors.left: parent.left
                    anchors.right: parent.right
                }
            }
        }
    }
    // qmllint enable unqualified
}
