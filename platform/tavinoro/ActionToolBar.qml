import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// A row of buttons for actions. Actions that do not fit go, in order from the end, into the
// menu of an overflow button; sub-actions of a Tavinoro.Action open as a menu.
Item {
    id: root

    // Controls or Tavinoro actions. Hidden actions are skipped; separators appear in menus only.
    property list<QtObject> actions
    // Flat tool buttons, or framed buttons when false.
    property bool flat: true
    // Qt.AlignLeft, Qt.AlignHCenter or Qt.AlignRight; left and right swap in mirrored layouts.
    property int alignment: Qt.AlignLeft
    // How buttons show text and icon; an action with DisplayHint.IconOnly always shows its icon only.
    property int display: QQC2.AbstractButton.TextBesideIcon

    implicitWidth: __fullWidth
    implicitHeight: __height

    // The actions the bar shows, in order: visible and not separators.
    readonly property var __shownActions: {
        const shown = [];
        for (let i = 0; i < root.actions.length; ++i) {
            const action = root.actions[i];
            if (action && action.visible !== false && action.separator !== true)
                shown.push(action);
        }
        return shown;
    }

    // Follows the buttons as they come and go, which the binding below cannot see by itself.
    property int __buttonRevision: 0
    readonly property var __widths: {
        void root.__buttonRevision;
        const widths = [];
        for (let i = 0; i < buttons.count; ++i) {
            const item = buttons.itemAt(i);
            widths.push(item ? item.implicitWidth : 0);
        }
        return widths;
    }

    readonly property real __height: {
        void root.__buttonRevision;
        let height = overflowButton.implicitHeight;
        for (let i = 0; i < buttons.count; ++i) {
            const item = buttons.itemAt(i);
            height = Math.max(height, item ? item.implicitHeight : 0);
        }
        return height;
    }

    readonly property real __fullWidth: {
        let width = 0;
        let count = 0;
        let overflow = false;
        for (let i = 0; i < __shownActions.length; ++i) {
            if (__hint(__shownActions[i]) & Tavinoro.DisplayHint.AlwaysHide) {
                overflow = true;
                continue;
            }
            width += __widths[i] ?? 0;
            ++count;
        }
        if (overflow) {
            width += overflowButton.implicitWidth;
            ++count;
        }
        return width + Math.max(0, count - 1) * row.spacing;
    }

    // For each shown action, whether its button is in the bar. KeepVisible actions are placed
    // first, AlwaysHide ones never; the rest in order until the first that does not fit.
    readonly property var __inBar: {
        const actions = __shownActions;
        const widths = __widths;
        const spacing = row.spacing;
        const placed = actions.map(() => false);
        const overflow = __fullWidth > root.width
            || actions.some(action => __hint(action) & Tavinoro.DisplayHint.AlwaysHide);
        // Every placed button costs its width and one spacing; n buttons need n - 1 spacings.
        let room = root.width + spacing - (overflow ? overflowButton.implicitWidth + spacing : 0);
        for (let i = 0; i < actions.length; ++i) {
            const hint = __hint(actions[i]);
            if ((hint & Tavinoro.DisplayHint.KeepVisible) && !(hint & Tavinoro.DisplayHint.AlwaysHide)) {
                placed[i] = true;
                room -= (widths[i] ?? 0) + spacing;
            }
        }
        for (let i = 0; i < actions.length; ++i) {
            const hint = __hint(actions[i]);
            if (hint & (Tavinoro.DisplayHint.KeepVisible | Tavinoro.DisplayHint.AlwaysHide))
                continue;
            const cost = (widths[i] ?? 0) + spacing;
            if (cost > room)
                break;
            placed[i] = true;
            room -= cost;
        }
        return placed;
    }

    readonly property var __overflowActions: __shownActions.filter((action, i) => !__inBar[i])
    property alias __menu: menu

    function __hint(action: QtObject): int {
        const own = action as Tavinoro.Action;
        return own ? own.displayHint : Tavinoro.DisplayHint.NoPreference;
    }

    function __displayOf(action: QtObject): int {
        return (__hint(action) & Tavinoro.DisplayHint.IconOnly) ? QQC2.AbstractButton.IconOnly : root.display;
    }

    function __toolTipOf(action: QtObject, display: int): string {
        const own = action as Tavinoro.Action;
        if (own && own.tooltip.length > 0)
            return own.tooltip;
        const plain = action as QQC2.Action;
        return plain && display === QQC2.AbstractButton.IconOnly ? plain.text : "";
    }

    function __activate(action: QtObject, button: Item) {
        const own = action as Tavinoro.Action;
        if (own && own.children.length > 0)
            __openMenu(own.children, button);
    }

    function __openMenu(actions: var, anchor: Item) {
        menu.close();
        __fillMenu(menu, actions);
        menu.popup(anchor, 0, anchor.height);
    }

    // Menus are built when they open: bars have few actions and their menus are seldom open.
    // Entries belong to the bar until the menu removes and destroys them.
    function __fillMenu(target: QQC2.Menu, actions: var) {
        for (let i = target.count - 1; i >= 0; --i) {
            const subMenu = target.menuAt(i);
            if (subMenu)
                target.removeMenu(subMenu);
            else
                target.removeItem(target.itemAt(i));
        }
        for (let i = 0; i < actions.length; ++i) {
            const action = actions[i];
            const own = action as Tavinoro.Action;
            if (!action || (own && !own.visible))
                continue;
            if (own && own.separator) {
                target.addItem(menuSeparatorComponent.createObject(root));
            } else if (own && own.children.length > 0) {
                const subMenu = menuComponent.createObject(target, { title: own.text });
                __fillMenu(subMenu, own.children);
                target.addMenu(subMenu);
            } else {
                target.addItem(menuItemComponent.createObject(root, {
                    action: action,
                    autoExclusive: own ? own.autoExclusive : false
                }));
            }
        }
    }

    Row {
        id: row

        readonly property bool __atEnd: root.alignment & (root.LayoutMirroring.enabled ? Qt.AlignLeft : Qt.AlignRight)

        x: root.alignment & Qt.AlignHCenter ? Math.round((root.width - width) / 2)
                                            : __atEnd ? root.width - width : 0
        height: root.height
        spacing: Tavinoro.Units.smallSpacing

        Repeater {
            id: buttons

            model: root.__shownActions
            onItemAdded: root.__buttonRevision++
            onItemRemoved: root.__buttonRevision++

            // The 6.4 linter reports every id of the document as unqualified inside a component.
            delegate: Loader {
                id: slot

                required property QtObject modelData
                required property int index
                readonly property Component __custom: (modelData as Tavinoro.Action)?.displayComponent ?? null

                y: Math.round((row.height - height) / 2) // qmllint disable unqualified
                visible: root.__inBar[index] === true // qmllint disable unqualified
                sourceComponent: __custom ?? (root.flat ? toolButtonComponent : buttonComponent) // qmllint disable unqualified

                Binding {
                    target: slot.item
                    property: "action"
                    value: slot.modelData
                    when: slot.__custom === null && slot.item !== null
                }
            }
        }

        QQC2.ToolButton {
            id: overflowButton

            y: Math.round((row.height - height) / 2)
            visible: root.__overflowActions.length > 0
            text: "…"
            Accessible.name: qsTr("More actions")
            QQC2.ToolTip.text: qsTr("More actions")
            QQC2.ToolTip.visible: hovered
            QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
            onClicked: root.__openMenu(root.__overflowActions, overflowButton)
        }
    }

    // The buttons reach the bar through its id, which the 6.4 linter reports as unqualified
    // inside a component.
    Component {
        id: toolButtonComponent

        QQC2.ToolButton {
            id: toolButton

            display: root.__displayOf(toolButton.action) // qmllint disable unqualified
            // Where the style tints icons: the action's icon in one colour, not its silhouette.
            icon.name: Tavinoro.IconNames.forControls(toolButton.action?.icon.name ?? "")
            autoExclusive: (toolButton.action as Tavinoro.Action)?.autoExclusive ?? false
            QQC2.ToolTip.text: root.__toolTipOf(toolButton.action, toolButton.display) // qmllint disable unqualified
            QQC2.ToolTip.visible: toolButton.hovered && QQC2.ToolTip.text.length > 0
            QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
            onClicked: root.__activate(toolButton.action, toolButton) // qmllint disable unqualified
        }
    }

    Component {
        id: buttonComponent

        QQC2.Button {
            id: button

            display: root.__displayOf(button.action) // qmllint disable unqualified
            icon.name: Tavinoro.IconNames.forControls(button.action?.icon.name ?? "")
            autoExclusive: (button.action as Tavinoro.Action)?.autoExclusive ?? false
            QQC2.ToolTip.text: root.__toolTipOf(button.action, button.display) // qmllint disable unqualified
            QQC2.ToolTip.visible: button.hovered && QQC2.ToolTip.text.length > 0
            QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
            onClicked: root.__activate(button.action, button) // qmllint disable unqualified
        }
    }

    Component {
        id: menuComponent
        QQC2.Menu { }
    }

    Component {
        id: menuItemComponent
        QQC2.MenuItem {
            id: menuItem
            icon.name: Tavinoro.IconNames.forControls(menuItem.action?.icon.name ?? "")
        }
    }

    Component {
        id: menuSeparatorComponent
        QQC2.MenuSeparator { }
    }

    QQC2.Menu {
        id: menu
    }
}
