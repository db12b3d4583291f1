import QtQuick
import Qt.labs.platform as Platform
import org.ovo.velmora.statefulapp
import org.ovo.velmora.statefulapp.private as Private

// A platform menu item that mirrors one named action of the application: its text, first
// shortcut, icon, check and enabled state. Every other shortcut of the action works through
// the item too, while it stays in the window.
Platform.MenuItem {
    id: root

    required property string actionName
    required property AbstractTavinoroApplication application

    // Null when no collection of the application has the action (which it warns about).
    readonly property QtObject _action: application ? application.action(actionName) : null

    readonly property Shortcut alternateShortcut: Shortcut {
        // The shortcuts after the first, again whenever the action changes: one removed in
        // the shortcuts editor must stop working at once.
        sequences: {
            void root.__actionRevision
            return Private.Helper.alternateShortcuts(root.__qaction)
        }
        context: Qt.WindowShortcut
        onActivated: root.__trigger()
    }

    text: __qaction ? __qaction.text : ""
    shortcut: __qaction ? __qaction.shortcut : undefined
    icon.name: __qaction ? Private.Helper.iconName(__qaction.icon) : ""
    visible: __qaction !== null && text !== ""
    checkable: __qaction ? __qaction.checkable : false
    checked: __qaction ? __qaction.checked : false
    enabled: __qaction ? __qaction.enabled : false

    onTriggered: __trigger()

    // The action as QML reads a QAction: its members are not known before it runs.
    readonly property var __qaction: _action
    property int __actionRevision: 0

    function __trigger() {
        if (__qaction)
            __qaction.trigger()
    }

    property Connections __actionChanges: Connections {
        target: root._action
        ignoreUnknownSignals: true

        function onChanged() {
            ++root.__actionRevision
        }
    }
}
