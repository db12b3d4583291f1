import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.velmora.impl

// A radio row's indicator in the styles the module draws no light one for: the style's own
// radio button, which the row sets up to show its state and to hand it its clicks.
QQC2.RadioButton {
    // The row it is the indicator of, which places it.
    readonly property RoundedRowBase control: parent as RoundedRowBase
}
