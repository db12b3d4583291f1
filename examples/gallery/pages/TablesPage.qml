import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import Qt.labs.qmlmodels
import QtQml.Models
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.tableview

GalleryPage {
    id: root

    title: "Tables"

    // "1 row", "2 rows".
    function counted(count, singular, plural) {
        return count + " " + (count === 1 ? singular : plural)
    }

    // The tables never sort their models: the page sorts its data when a header is clicked.
    function sorted(rows, key, order) {
        return rows.slice().sort((a, b) => {
            const result = a[key] < b[key] ? -1 : a[key] > b[key] ? 1 : 0
            return order === Qt.AscendingOrder ? result : -result
        })
    }

    readonly property var fileRows: [
        { name: "report.odt", size: 48213, kind: "Document", modified: "2024-03-02" },
        { name: "holiday.jpg", size: 2301947, kind: "Image", modified: "2023-08-19" },
        { name: "notes.txt", size: 912, kind: "Text", modified: "2024-05-11" },
        { name: "budget.ods", size: 30877, kind: "Spreadsheet", modified: "2024-01-27" },
        { name: "song.ogg", size: 5120334, kind: "Audio", modified: "2022-12-05" },
        { name: "slides.odp", size: 811040, kind: "Presentation", modified: "2024-04-30" },
    ]
    readonly property var planetRows: [
        { planet: "Mercury", distance: 0.39, moons: 0 },
        { planet: "Venus", distance: 0.72, moons: 0 },
        { planet: "Earth", distance: 1.0, moons: 1 },
        { planet: "Mars", distance: 1.52, moons: 2 },
        { planet: "Jupiter", distance: 5.2, moons: 95 },
    ]

    GalleryLabel {
        text: "A table over a table model: click a header to sort, drag headers to reorder, Ctrl or Shift click to select several cells"
    }

    YTableView {
        id: fileTable

        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        Tavinoro.Theme.colorSet: Tavinoro.Theme.View
        Tavinoro.Theme.inherit: false

        model: TableModel {
            id: fileModel

            TableModelColumn { display: "name" }
            TableModelColumn { display: "size" }
            TableModelColumn { display: "kind" }
            TableModelColumn { display: "modified" }

            rows: root.sorted(root.fileRows, "name", Qt.AscendingOrder)
        }
        sortRole: 0
        headerComponents: [
            HeaderComponent { title: "Name"; role: 0; width: Tavinoro.Units.gridUnit * 10; draggable: true },
            HeaderComponent { title: "Size"; role: 1; width: Tavinoro.Units.gridUnit * 6; draggable: true },
            HeaderComponent { title: "Kind"; role: 2; width: Tavinoro.Units.gridUnit * 7; draggable: true },
            HeaderComponent { title: "Modified"; role: 3; width: Tavinoro.Units.gridUnit * 7; draggable: true }
        ]
        actions: [
            QQC2.Action { text: "Open" },
            QQC2.Action { text: "Rename" }
        ]

        onColumnClicked: (column, headerComponent) => {
            const keys = ["name", "size", "kind", "modified"]
            sortOrder = sortRole === headerComponent.role && sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
            sortRole = headerComponent.role
            fileModel.rows = root.sorted(root.fileRows, keys[headerComponent.role], sortOrder)
        }
        Component.onCompleted: {
            selectionModel.select(fileModel.index(1, 0), ItemSelectionModel.Select)
            selectionModel.setCurrentIndex(fileModel.index(1, 1), ItemSelectionModel.Select)
        }
    }

    GalleryLabel {
        text: "A table over a list model, one row per entry: rows are selected whole"
    }

    ListTableView {
        id: planetTable

        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        Tavinoro.Theme.colorSet: Tavinoro.Theme.View
        Tavinoro.Theme.inherit: false

        model: ListModel {
            id: planetModel
        }
        sortRole: 1
        sortOrder: Qt.DescendingOrder
        headerComponents: [
            HeaderComponent {
                title: "Planet"; textRole: "planet"; role: 0; width: Tavinoro.Units.gridUnit * 9; draggable: true
                leading: Component {
                    Tavinoro.Icon {
                        source: "weather-clear-symbolic"
                        implicitWidth: Tavinoro.Units.iconSizes.small
                        implicitHeight: Tavinoro.Units.iconSizes.small
                    }
                }
            },
            HeaderComponent { title: "Distance (AU)"; textRole: "distance"; role: 1; width: Tavinoro.Units.gridUnit * 8; draggable: true },
            HeaderComponent { title: "Moons"; textRole: "moons"; role: 2; width: Tavinoro.Units.gridUnit * 6; draggable: true }
        ]

        function fill() {
            const keys = ["planet", "distance", "moons"]
            planetModel.clear()
            planetModel.append(root.sorted(root.planetRows, keys[sortRole], sortOrder))
        }

        onColumnClicked: (column, headerComponent) => {
            sortOrder = sortRole === headerComponent.role && sortOrder === Qt.AscendingOrder ? Qt.DescendingOrder : Qt.AscendingOrder
            sortRole = headerComponent.role
            fill()
        }
        Component.onCompleted: {
            fill()
            selectionModel.select(planetModel.index(1, 0), ItemSelectionModel.Select)
        }
    }

    GalleryLabel {
        text: root.counted(fileTable.selectionModel.selectedIndexes.length, "cell", "cells") + " and "
              + root.counted(planetTable.selectionModel.selectedIndexes.length, "row", "rows") + " selected"
    }
}
