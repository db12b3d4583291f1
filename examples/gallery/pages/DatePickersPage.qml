import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.dateandtime

GalleryPage {
    id: root

    title: "Date and time pickers"

    // Triggers the button of the picker's header whose action reads `text`.
    function pressHeaderButton(item: Item, text: string): bool {
        for (let i = 0; i < item.children.length; ++i) {
            const child = item.children[i]
            if (child.action && child.action.text === text) {
                child.action.trigger()
                return true
            }
            if (pressHeaderButton(child, text))
                return true
        }
        return false
    }

    QQC2.Label {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        text: "The date picker's day, month and year pages, which scroll through time without end, the first "
              + "limited to the next eight weeks; the time picker; and the popups around them."
        wrapMode: Text.WordWrap
    }

    Flow {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: Tavinoro.Units.largeSpacing

        Repeater {
            model: [
                { title: "Days, from today to eight weeks ahead", page: 0 },
                { title: "Months of a year, without days", page: 1 },
                { title: "Years of a decade", page: 2 },
            ]

            delegate: ColumnLayout {
                id: pickerColumn

                required property var modelData

                QQC2.Label {
                    text: pickerColumn.modelData.title
                    opacity: 0.7
                }

                QQC2.Frame {
                    padding: 0
                    Tavinoro.Theme.colorSet: Tavinoro.Theme.View
                    Tavinoro.Theme.inherit: false

                    background: Rectangle {
                        color: Tavinoro.Theme.backgroundColor
                        border.color: Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor,
                                                                               Tavinoro.Theme.textColor,
                                                                               Tavinoro.Theme.frameContrast)
                        radius: Tavinoro.Units.cornerRadius
                    }

                    DatePicker {
                        minimumDate: pickerColumn.modelData.page === 0 ? new Date() : new Date(NaN)
                        maximumDate: pickerColumn.modelData.page === 0 ? new Date(Date.now() + 56 * 86400000) : new Date(NaN)
                        showDays: pickerColumn.modelData.page !== 1
                        // The pages change through the header's buttons: the gallery presses the year.
                        Component.onCompleted: {
                            if (pickerColumn.modelData.page === 2)
                                root.pressHeaderButton(this, year.toString())
                        }
                    }
                }
            }
        }

        ColumnLayout {
            QQC2.Label {
                text: "Time of day"
                opacity: 0.7
            }

            TimePicker {
                id: timePicker

                hours: 14
                minutes: 30
            }

            QQC2.Label {
                text: "hours " + timePicker.hours + ", minutes " + timePicker.minutes
                opacity: 0.7
            }
        }
    }

    Flow {
        Layout.fillWidth: true
        Layout.preferredWidth: 0
        spacing: Tavinoro.Units.largeSpacing

        QQC2.Button {
            text: "Open a date popup"
            onClicked: datePopup.open()
        }

        QQC2.Button {
            text: "Open a date popup that accepts the first pick"
            onClicked: autoPopup.open()
        }

        QQC2.Button {
            text: "Open a time popup"
            onClicked: timePopup.open()
        }

        QQC2.Label {
            id: answer

            text: "Nothing picked yet"
            opacity: 0.7
        }
    }

    DatePopup {
        id: datePopup

        parent: QQC2.Overlay.overlay
        modal: true
        width: Math.min(Tavinoro.Units.gridUnit * 20, parent.width - Tavinoro.Units.gridUnit * 2)
        height: Tavinoro.Units.gridUnit * 20
        x: Math.round((parent.width - width) / 2)
        y: Math.round((parent.height - height) / 2)
        onAccepted: answer.text = "Picked " + value.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
        onCancelled: answer.text = "Cancelled"
    }

    DatePopup {
        id: autoPopup

        parent: QQC2.Overlay.overlay
        modal: true
        autoAccept: true
        width: Math.min(Tavinoro.Units.gridUnit * 20, parent.width - Tavinoro.Units.gridUnit * 2)
        height: Tavinoro.Units.gridUnit * 20
        x: Math.round((parent.width - width) / 2)
        y: Math.round((parent.height - height) / 2)
        onAccepted: {
            answer.text = "Picked " + value.toLocaleDateString(Qt.locale(), Locale.ShortFormat)
            close()
        }
    }

    TimePopup {
        id: timePopup

        parent: QQC2.Overlay.overlay
        x: Math.round((parent.width - width) / 2)
        y: Math.round((parent.height - height) / 2)
        onAccepted: answer.text = "Picked " + value.toLocaleTimeString(Qt.locale(), Locale.ShortFormat)
        onCancelled: answer.text = "Cancelled"
    }
}
