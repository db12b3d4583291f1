import QtQuick
import QtQuick.Layouts
import Qt.labs.qmlmodels
import org.ovo.velmora.tableview
import "common"

// A table over a table model: sorted by its second column, a block of selected cells with
// the current cell in it, alternating rows; a narrow header cut and hovered; below, the same
// table with tall rows of one colour and the keyboard focus.
Scene {
    height: 560
    forms: ["mobile"]
    focusItem: roomy
    hoverItem: narrowHeader

    TableModel {
        id: planets

        TableModelColumn { display: "name" }
        TableModelColumn { display: "radius" }
        TableModelColumn { display: "rings" }
        rows: [
            { name: "Mercury", radius: 2440, rings: "no" },
            { name: "Venus", radius: 6052, rings: "no" },
            { name: "Earth", radius: 6371, rings: "no" },
            { name: "Saturn", radius: 58232, rings: "yes" },
        ]
    }

    YTableView {
        id: compact

        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        model: planets
        sortRole: 1
        headerComponents: [
            HeaderComponent { title: "Planet"; role: 0; width: 180 },
            HeaderComponent { title: "Mean radius in kilometres"; role: 1; width: 90 },
            HeaderComponent { title: "Rings"; role: 2; width: 120 }
        ]
        Component.onCompleted: {
            selectionModel.select(planets.index(1, 0), ItemSelectionModel.Select)
            selectionModel.select(planets.index(2, 1), ItemSelectionModel.Select)
            selectionModel.setCurrentIndex(planets.index(2, 0), ItemSelectionModel.Select)
        }

        Spot {
            id: narrowHeader

            parent: compact
            x: 220
            y: 10
        }
    }

    YTableView {
        id: roomy

        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        model: planets
        compact: false
        alternatingRows: false
        sortRole: 0
        sortOrder: Qt.DescendingOrder
        headerComponents: [
            HeaderComponent { title: "Planet"; role: 0; width: 160 },
            HeaderComponent { title: "Radius"; role: 1; width: 100 }
        ]
        Component.onCompleted: selectionModel.setCurrentIndex(planets.index(3, 1), ItemSelectionModel.Select)
    }
}
