import QtQuick
import org.ovo.velmora.impl as Impl

// A rounded row with a check box at its leading edge. Being current, pressed, focused or
// hovered tints it; being checked does not, the check box shows that. A click on the check box
// is a click on the row.
Impl.IndicatorRow {
    id: control

    indicator: Impl.CheckIndicator {}

    contentItem: DefaultContentItem {
        itemDelegate: control
    }
}
