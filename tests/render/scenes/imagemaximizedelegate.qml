import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.labs.components
import "common"

// Image pages: as loaded, turned a quarter, zoomed, the temporary image until the picture
// loads, and waiting with nothing loaded.
Scene {
    width: 720
    height: 160

    StateGrid {
        columns: 5
        fillCells: false
        cells: [
            { source: Qt.resolvedUrl("common/landscape.png") },
            { source: Qt.resolvedUrl("common/landscape.png"), rotationAngle: 90 },
            { source: Qt.resolvedUrl("common/landscape.png"), scaleFactor: 1.5 },
            { tempSource: Qt.resolvedUrl("common/portrait.png"), sourceWidth: 100, sourceHeight: 100 },
            { sourceWidth: 100, sourceHeight: 100 },
        ]
        delegate: Component {
            ImageMaximizeDelegate {
                source: ""
                sourceWidth: 0
                sourceHeight: 0
                tempSource: ""
                caption: ""
                Layout.preferredWidth: 130
                Layout.preferredHeight: 130

                Rectangle {
                    anchors.fill: parent
                    z: -1
                    color: Tavinoro.Theme.alternateBackgroundColor
                }
            }
        }
    }
}
