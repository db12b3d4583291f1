import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard as FormCard

GalleryPage {
    id: root

    title: "Date and time rows"

    QQC2.Label {
        Layout.fillWidth: true
        text: "Form rows for a date, a time of day or both. A click opens the library's date or time popup "
              + "(the platform's own pickers on Android); the rows keep the parts of the value they do not edit."
        wrapMode: Text.WordWrap
    }

    FormCard.FormHeader {
        title: "Appointment"
    }

    FormCard.FormCard {
        FormCard.FormDateTimeDelegate {
            id: appointment

            text: "Starts"
            value: new Date(new Date().getFullYear(), 2, 14, 9, 30)
        }

        FormCard.FormDelegateSeparator {}

        FormCard.FormDateTimeDelegate {
            text: "Due date"
            dateTimeDisplay: FormCard.FormDateTimeDelegate.DateTimeDisplay.Date
            minimumDate: new Date()
            statusMessage: "Only today and later days can be picked."
        }

        FormCard.FormDelegateSeparator {}

        FormCard.FormDateTimeDelegate {
            text: "Reminder"
            dateTimeDisplay: FormCard.FormDateTimeDelegate.DateTimeDisplay.Time
            value: new Date(2026, 0, 1, 18, 45)
        }
    }

    FormCard.FormHeader {
        title: "Read only, not set, another year"
    }

    FormCard.FormCard {
        FormCard.FormDateTimeDelegate {
            text: "Created"
            readOnly: true
            value: new Date(2019, 5, 3, 14, 5)
        }

        FormCard.FormDelegateSeparator {}

        FormCard.FormDateTimeDelegate {
            text: "Finished"
            value: new Date(NaN)
            status: Tavinoro.MessageType.Warning
            statusMessage: "Not finished yet."
        }
    }

    QQC2.Label {
        text: "Value of the first row: " + appointment.value.toLocaleString(Qt.locale(), Locale.ShortFormat)
        opacity: 0.7
    }
}
