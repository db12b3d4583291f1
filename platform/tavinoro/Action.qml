import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// An action with what the framework's bars and menus need beyond a plain Controls action.
QQC2.Action {
    id: root

    // Hidden actions stay out of bars and menus.
    property bool visible: true
    property string tooltip
    // Tavinoro.DisplayHint flags.
    property int displayHint: Tavinoro.DisplayHint.NoPreference
    // Sub-actions, shown as a menu.
    default property list<QtObject> children
    // Shown as a separator line instead of an entry.
    property bool separator: false
    // Shown instead of the default entry or button where a bar supports it.
    property Component displayComponent: null
    // Bars and menus make it exclusive with its checkable siblings that set it too.
    property bool autoExclusive: false
}
