import QtQuick
import QtQuick.Layouts
import Qt.labs.qmlmodels
import org.ovo.velmora.tableview
import "common"

// Both tables after their header cells were dragged: the first column moved to the end. The
// table over a table model keeps a block of cells selected across the moved columns with the
// current cell in it, sorted by its moved column; the table over a list model a selected row.
Scene {
    height: 420

    function prepare() {
        cells.__columnModel.move(0, 2, 1)
        rows.__columnModel.move(0, 2, 1)
    }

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

    ListModel {
        id: books

        ListElement { title: "Middlemarch"; author: "George Eliot"; year: 1871 }
        ListElement { title: "Walden"; author: "Henry David Thoreau"; year: 1854 }
        ListElement { title: "Kokoro"; author: "Natsume Soseki"; year: 1914 }
    }

    YTableView {
        id: cells

        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        model: planets
        sortRole: 0
        headerComponents: [
            HeaderComponent { title: "Planet"; role: 0; width: 150; draggable: true },
            HeaderComponent { title: "Radius"; role: 1; width: 90; draggable: true },
            HeaderComponent { title: "Rings"; role: 2; width: 110; draggable: true }
        ]
        Component.onCompleted: {
            selectionModel.select(planets.index(1, 0), ItemSelectionModel.Select)
            selectionModel.select(planets.index(1, 2), ItemSelectionModel.Select)
            selectionModel.select(planets.index(2, 0), ItemSelectionModel.Select)
            selectionModel.setCurrentIndex(planets.index(2, 2), ItemSelectionModel.Select)
        }
    }

    ListTableView {
        id: rows

        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        model: books
        sortRole: 1
        sortOrder: Qt.DescendingOrder
        headerComponents: [
            HeaderComponent { title: "Title"; textRole: "title"; role: 0; width: 160; draggable: true },
            HeaderComponent { title: "Author"; textRole: "author"; role: 1; width: 200; draggable: true },
            HeaderComponent { title: "Year"; textRole: "year"; role: 2; width: 80; draggable: true }
        ]
        Component.onCompleted: selectionModel.select(books.index(2, 0), ItemSelectionModel.Select)
    }
}
