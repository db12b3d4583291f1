import QtQuick
import org.ovo.velmora.impl as Impl

// The library's list row: rounded, tinted while current, checked, pressed, focused or hovered,
// with an icon and a label.
Impl.RoundedRow {
    id: control

    contentItem: DefaultContentItem {
        itemDelegate: control
    }
}
