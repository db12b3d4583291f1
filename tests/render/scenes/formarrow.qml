import QtQuick
import org.ovo.velmora.formcard
import "common"

// The four directions (the horizontal ones follow the layout direction), a colour, a mask.
Scene {
    height: 120

    StateGrid {
        columns: 6
        fillCells: false
        cells: [
            { direction: Qt.LeftArrow },
            { direction: Qt.RightArrow },
            { direction: Qt.UpArrow },
            { direction: Qt.DownArrow },
            { direction: Qt.RightArrow, color: "#d04040" },
            { direction: Qt.RightArrow, isMask: true },
        ]
        delegate: Component {
            FormArrow {}
        }
    }
}
