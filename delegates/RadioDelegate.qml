import QtQuick
import org.ovo.velmora.impl as Impl

// A rounded row with a radio button at its leading edge, otherwise a check row: like it, it
// toggles on every click; rows are made exclusive by putting them in an exclusive ButtonGroup.
Impl.IndicatorRow {
    id: control

    indicator: Impl.RadioIndicator {}

    contentItem: DefaultContentItem {
        itemDelegate: control
    }
}
