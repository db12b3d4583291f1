import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.velmora.impl

// A check row's indicator in the styles the module draws no light one for: the style's own
// check box, which the row sets up to show its state and to hand it its clicks.
QQC2.CheckBox {
    // The row it is the indicator of, which places it.
    readonly property RoundedRowBase control: parent as RoundedRowBase
}
