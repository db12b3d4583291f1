import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// An entry of the desktop form of the convergent context menu, for one action.
QQC2.MenuItem {
    id: root

    readonly property Tavinoro.Action __frameworkAction: action instanceof Tavinoro.Action ? action as Tavinoro.Action : null
    readonly property bool __hidden: __frameworkAction !== null && !__frameworkAction.visible

    visible: !__hidden
    autoExclusive: __frameworkAction !== null && __frameworkAction.autoExclusive === true
    height: __hidden ? 0 : implicitHeight

    QQC2.ToolTip.text: __frameworkAction ? __frameworkAction.tooltip : ""
    QQC2.ToolTip.visible: hovered && QQC2.ToolTip.text.length > 0
    QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
}
