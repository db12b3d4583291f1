import QtQuick
import QtQuick.Layouts
import Qt.labs.qmlmodels
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.tableview
import "common"

// Sorted columns from roomy to narrower than their sort arrow: each header shows the arrow
// with the same title, so where the title is cut shows how the two share the cell.
Scene {
    height: 300
    forms: ["mobile"]

    ListModel {
        id: values

        ListElement { distance: "0.39"; note: "closest to the Sun" }
        ListElement { distance: "5.2"; note: "the largest" }
    }

    TableModel {
        id: grid

        TableModelColumn { display: "a" }
        TableModelColumn { display: "b" }
        TableModelColumn { display: "c" }
        TableModelColumn { display: "d" }
        TableModelColumn { display: "e" }
        rows: [
            { a: "0.39", b: "0.39", c: "0.39", d: "0.39", e: "0.39" },
            { a: "5.2", b: "5.2", c: "5.2", d: "5.2", e: "5.2" },
        ]
    }

    ListTableView {
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        model: values
        sortRole: 0
        headerComponents: [
            HeaderComponent { title: "Distance (AU)"; textRole: "distance"; role: 0; width: 150 },
            HeaderComponent { title: "Distance (AU)"; textRole: "distance"; role: 0; width: 120 },
            HeaderComponent { title: "Distance (AU)"; textRole: "distance"; role: 0; width: 112 },
            HeaderComponent { title: "Distance (AU)"; textRole: "distance"; role: 0; width: 90 },
            HeaderComponent { title: "Distance (AU)"; textRole: "note"; role: 0; width: 40 },
            HeaderComponent { title: "Distance (AU)"; textRole: "note"; role: 0; width: 22 }
        ]
    }

    YTableView {
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        model: grid
        sortRole: 0
        sortOrder: Qt.DescendingOrder
        headerComponents: [
            HeaderComponent {
                title: "Distance (AU)"; role: 0; width: 150
                leading: Component {
                    Tavinoro.Icon {
                        source: "folder"
                        implicitWidth: Tavinoro.Units.iconSizes.small
                        implicitHeight: Tavinoro.Units.iconSizes.small
                    }
                }
            },
            HeaderComponent { title: "Distance (AU)"; role: 0; width: 130 },
            HeaderComponent { title: "Distance (AU)"; role: 0; width: 112 },
            HeaderComponent { title: "Distance (AU)"; role: 0; width: 90 },
            HeaderComponent { title: "Distance (AU)"; role: 1; width: 90 }
        ]
    }
}
