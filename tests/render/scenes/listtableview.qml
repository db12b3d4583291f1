import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.tableview
import "common"

// A table over a list model, one row per entry: a selected row, a sort order downwards, a
// header with a leading icon, a hovered row; below, tall rows of one colour.
Scene {
    height: 520
    forms: ["mobile"]
    hoverItem: rowSpot

    ListModel {
        id: books

        ListElement { title: "Middlemarch"; author: "George Eliot"; year: 1871 }
        ListElement { title: "Walden"; author: "Henry David Thoreau"; year: 1854 }
        ListElement { title: "Kokoro"; author: "Natsume Soseki"; year: 1914 }
        ListElement { title: "Ficciones"; author: "Jorge Luis Borges"; year: 1944 }
    }

    ListTableView {
        id: table

        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        model: books
        sortRole: 2
        sortOrder: Qt.DescendingOrder
        headerComponents: [
            HeaderComponent {
                title: "Title"; textRole: "title"; role: 0; width: 200
                leading: Component {
                    Tavinoro.Icon {
                        source: "folder"
                        implicitWidth: Tavinoro.Units.iconSizes.small
                        implicitHeight: Tavinoro.Units.iconSizes.small
                    }
                }
            },
            HeaderComponent { title: "Author"; textRole: "author"; role: 1; width: 220 },
            HeaderComponent { title: "Year"; textRole: "year"; role: 2; width: 90 }
        ]
        Component.onCompleted: selectionModel.select(books.index(1, 0), ItemSelectionModel.Select)

        Spot {
            id: rowSpot

            parent: table
            x: 100
            y: table.height - 10
        }
    }

    ListTableView {
        Layout.fillWidth: true
        Layout.preferredHeight: contentHeight
        model: books
        compact: false
        alternatingRows: false
        headerComponents: [
            HeaderComponent { title: "Year"; textRole: "year"; role: 2; width: 80 },
            HeaderComponent { title: "Author"; textRole: "author"; role: 1; width: 240 }
        ]
    }
}
