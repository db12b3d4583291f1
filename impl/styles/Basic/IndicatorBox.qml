import QtQuick
import QtQuick.Controls.Basic
import org.ovo.velmora.impl

// What the Basic style's check box and radio button share as they stand in a row (no text, no
// side paddings): the box, and the room their empty label keeps beside it. Drawn without a
// control of its own: presses on it reach the row, which takes them as the indicator's.
RowIndicator {
    id: root

    // Square for the check box, round for the radio button.
    property alias boxRadius: box.radius
    // What the box shows while checked.
    default property alias boxContent: box.data

    implicitWidth: 34
    implicitHeight: Math.max(28, root.control.__fontHeight) + 12

    Rectangle {
        id: box

        x: 3
        y: (parent.height - height) / 2
        width: 28
        height: 28
        color: root.pressed ? root.control.__palette.light : root.control.__palette.base
        border.width: 1
        border.color: root.control.__palette.mid
    }
}
