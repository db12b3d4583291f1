pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates
import org.ovo.velmora.dateandtime

GalleryPage {
    id: root

    title: "Date and time"

    GalleryLabel {
        text: "A month of MonthModel: six weeks from the locale's first day of the week"
    }

    RowLayout {
        spacing: Tavinoro.Units.smallSpacing

        QQC2.ToolButton {
            icon.name: "go-previous"
            text: "Previous"
            display: QQC2.AbstractButton.IconOnly
            onClicked: monthModel.previous()
        }
        QQC2.Label {
            Layout.preferredWidth: Tavinoro.Units.gridUnit * 8
            horizontalAlignment: Text.AlignHCenter
            text: Qt.locale().standaloneMonthName(monthModel.month - 1) + " " + monthModel.year
        }
        QQC2.ToolButton {
            icon.name: "go-next"
            text: "Next"
            display: QQC2.AbstractButton.IconOnly
            onClicked: monthModel.next()
        }
        QQC2.Button {
            text: "Today"
            onClicked: monthModel.goToday()
        }
    }

    Row {
        Repeater {
            model: monthModel.weekDays
            delegate: QQC2.Label {
                required property string modelData
                width: monthGrid.cellWidth
                leftPadding: Tavinoro.Units.mediumSpacing + Tavinoro.Units.smallSpacing
                text: modelData
                color: Tavinoro.Theme.disabledTextColor
            }
        }
    }

    GridView {
        id: monthGrid

        Layout.preferredWidth: cellWidth * 7
        Layout.preferredHeight: cellHeight * 6
        cellWidth: Tavinoro.Units.gridUnit * 3
        cellHeight: Tavinoro.Units.gridUnit * 2
        interactive: false
        Tavinoro.Theme.colorSet: Tavinoro.Theme.View
        Tavinoro.Theme.inherit: false
        model: MonthModel {
            id: monthModel
        }
        delegate: RoundedItemDelegate {
            required property int dayNumber
            required property bool sameMonth
            required property date date
            required property bool isSelected
            required property bool isToday

            text: dayNumber
            highlighted: isSelected
            font.bold: isToday
            opacity: sameMonth ? 1 : 0.5
            onClicked: monthModel.selected = date
        }
    }

    GalleryLabel {
        text: "The months of YearModel, in the locale's short names"
    }

    Flow {
        Layout.fillWidth: true
        spacing: Tavinoro.Units.smallSpacing

        Repeater {
            model: YearModel {
                year: monthModel.year
            }
            delegate: RoundedItemDelegate {
                required property int index
                // The role is called display, like a button property.
                required property var model
                text: model.display
                highlighted: index + 1 === monthModel.month
                onClicked: monthModel.month = index + 1
            }
        }
    }
}
