import QtQuick
import org.ovo.tavinoro as Tavinoro

// How a page row shows the bars above its pages.
QtObject {
    property int style: Tavinoro.ApplicationHeaderStyle.Auto
    property int showNavigationButtons: Tavinoro.ApplicationHeaderStyle.ShowBackButton
    // The height of a bar, for things that line up with it.
    property real preferredHeight: Math.round(Tavinoro.Units.gridUnit * 1.8) + Tavinoro.Units.smallSpacing * 2
}
