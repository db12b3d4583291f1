import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// How a page row shows the bars above its pages.
QtObject {
    property int style: Tavinoro.ApplicationHeaderStyle.Auto
    property int showNavigationButtons: Tavinoro.ApplicationHeaderStyle.ShowBackButton
    // The height of a bar: a tool button or a field of the style, padded. For things that line
    // up with the bars, like a search field beside them.
    property real preferredHeight: Math.max(__button.implicitHeight, __field.implicitHeight)
                                   + Tavinoro.Units.smallSpacing * 2

    // Measured, never shown.
    readonly property Item __button: QQC2.ToolButton {
        icon.name: "go-previous-symbolic"
    }
    readonly property Item __field: QQC2.TextField {}
}
