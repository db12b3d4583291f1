import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.dateandtime as DateAndTime
import org.ovo.velmora.formcard
import "private/platformpickers.js" as PlatformPickers

// A form row to enter a date, a time of day or both: a button for each, labelled with the
// value, opening the library's popups, or on Android the platform's own pickers.
AbstractFormDelegate {
    id: root

    enum DateTimeDisplay {
        DateTime,
        Date,
        Time
    }

    property int dateTimeDisplay: FormDateTimeDelegate.DateTimeDisplay.DateTime
    // Inclusive limits of the library's date picker; the platform pickers are not limited.
    property date minimumDate
    property date maximumDate
    // Where editing starts while value is not set.
    property date initialValue: new Date()
    // The buttons show the value and open nothing.
    property bool readOnly: false
    // An invalid date means that no date is set.
    property date value: new Date()
    // A Tavinoro.MessageType.
    property var status: Tavinoro.MessageType.Information
    property string statusMessage
    // The window the library's popups open in.
    property var popupParent: T.ApplicationWindow.window

    // Whether the platform's own pickers are used; tests turn it on elsewhere.
    property bool _useAndroidPickers: Qt.platform.os === "android"

    padding: 0
    horizontalPadding: 0
    verticalPadding: 0
    leftPadding: 0
    rightPadding: 0
    topPadding: 0
    bottomPadding: 0
    background: null
    focusPolicy: text !== "" ? Qt.TabFocus : Qt.NoFocus

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        id: column

        spacing: 0

        Text {
            Layout.fillWidth: true
            leftPadding: Tavinoro.Units.gridUnit
            rightPadding: Tavinoro.Units.gridUnit
            topPadding: Tavinoro.Units.largeSpacing
            bottomPadding: Tavinoro.Units.largeSpacing
            visible: root.text !== "" && root.__showsDate && root.__showsTime
            text: root.text
            font: root.font
            color: root.enabled ? root.Tavinoro.Theme.textColor : root.Tavinoro.Theme.disabledTextColor
            elide: Text.ElideRight
            // Set, so that mirroring moves the texts: Latin text would stay left in a mirrored row.
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }

        RowLayout {
            Layout.fillWidth: true
            Layout.minimumWidth: column.width
            spacing: 0

            T.AbstractButton {
                id: dateButton

                // The platform's date picker was opened from here and has not answered yet.
                property bool androidPickerActive: false
                property int __request: 0

                objectName: "dateButton"
                visible: root.__showsDate
                text: root.__dateText
                Accessible.name: text
                horizontalPadding: FormCardUnits.horizontalPadding
                verticalPadding: FormCardUnits.verticalPadding
                hoverEnabled: true
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Layout.fillWidth: true
                Layout.maximumWidth: root.__showsTime ? column.width / 2 : column.width

                contentItem: ButtonContent {
                    button: dateButton
                    iconName: "view-calendar-symbolic"
                    title: root.__showsTime ? "" : root.text
                }
                background: FormDelegateBackground {
                    control: dateButton
                    visible: !root.readOnly
                }

                onClicked: root.__openDatePicker()
            }

            Tavinoro.Separator {
                Layout.fillHeight: true
                Layout.preferredWidth: 1
                Layout.topMargin: Tavinoro.Units.smallSpacing
                Layout.bottomMargin: Tavinoro.Units.smallSpacing
                opacity: dateButton.hovered || timeButton.hovered || !dateButton.visible || !timeButton.visible ? 0 : 0.5
            }

            T.AbstractButton {
                id: timeButton

                // The platform's time picker was opened from here and has not answered yet.
                property bool androidPickerActive: false
                property int __request: 0

                objectName: "timeButton"
                visible: root.__showsTime
                text: root.__timeText
                Accessible.name: text
                horizontalPadding: FormCardUnits.horizontalPadding
                verticalPadding: FormCardUnits.verticalPadding
                hoverEnabled: true
                implicitWidth: implicitContentWidth + leftPadding + rightPadding
                implicitHeight: implicitContentHeight + topPadding + bottomPadding
                Layout.fillWidth: true
                Layout.maximumWidth: root.__showsDate ? column.width / 2 : column.width

                contentItem: ButtonContent {
                    button: timeButton
                    iconName: "clock-symbolic"
                    title: root.__showsDate ? "" : root.text
                }
                background: FormDelegateBackground {
                    control: timeButton
                    visible: !root.readOnly
                }

                onClicked: root.__openTimePicker()
            }
        }

        Tavinoro.InlineMessage {
            Layout.fillWidth: true
            Layout.topMargin: visible ? Tavinoro.Units.smallSpacing : 0
            Layout.bottomMargin: visible ? Tavinoro.Units.smallSpacing : 0
            Layout.leftMargin: Tavinoro.Units.gridUnit
            Layout.rightMargin: Tavinoro.Units.gridUnit
            visible: root.statusMessage !== ""
            text: root.statusMessage
            type: root.status
        }
    }

    // Only the button that opened a platform picker, and only for its latest request, takes the
    // answer: a picker that never answered does not take the next one's.
    Connections {
        target: root._useAndroidPickers && dateButton.androidPickerActive ? DateAndTime.AndroidIntegration : null
        ignoreUnknownSignals: true

        function onDatePickerFinished(accepted: bool, date: date) {
            dateButton.androidPickerActive = false
            if (accepted && PlatformPickers.isLatest(PlatformPickers.dateKind, dateButton.__request))
                root.__acceptDate(date)
        }
    }

    Connections {
        target: root._useAndroidPickers && timeButton.androidPickerActive ? DateAndTime.AndroidIntegration : null
        ignoreUnknownSignals: true

        function onTimePickerFinished(accepted: bool, time: date) {
            timeButton.androidPickerActive = false
            if (accepted && PlatformPickers.isLatest(PlatformPickers.timeKind, timeButton.__request))
                root.__acceptTime(time)
        }
    }

    // What each button shows: its icon, the row's title where the button stands alone, and
    // the button's text.
    component ButtonContent: RowLayout {
        id: content

        required property T.AbstractButton button
        required property string iconName
        // Empty where the row's title stands above the buttons.
        required property string title

        spacing: 0

        Tavinoro.Icon {
            implicitWidth: Tavinoro.Units.iconSizes.smallMedium
            implicitHeight: Tavinoro.Units.iconSizes.smallMedium
            Layout.rightMargin: FormCardUnits.horizontalSpacing
            source: content.iconName
        }

        Text {
            Layout.fillWidth: true
            visible: content.title !== ""
            text: content.title
            font: content.button.font
            color: content.__textColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }

        Text {
            Layout.fillWidth: content.title === ""
            text: content.button.text
            font: content.button.font
            color: content.__textColor
            elide: Text.ElideRight
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }

        readonly property color __textColor: button.enabled ? Tavinoro.Theme.textColor : Tavinoro.Theme.disabledTextColor
    }

    Component {
        id: datePopup

        DateAndTime.DatePopup {
            readonly property real __parentWidth: parent ? parent.width : 0
            readonly property real __parentHeight: parent ? parent.height : 0

            objectName: "datePopup"
            modal: true
            height: Tavinoro.Units.gridUnit * 20
            width: Math.min(Tavinoro.Units.gridUnit * 20, __parentWidth - Tavinoro.Units.gridUnit * 2)
            x: parent ? Math.round((__parentWidth - width) / 2) : 0
            y: parent ? Math.round((__parentHeight - height) / 2) : 0

            onClosed: destroy()
        }
    }

    Component {
        id: timePopup

        DateAndTime.TimePopup {
            readonly property real __parentWidth: parent ? parent.width : 0
            readonly property real __parentHeight: parent ? parent.height : 0

            objectName: "timePopup"
            parent: root.popupParent ? root.popupParent.T.Overlay.overlay : null // qmllint disable unqualified
            modal: true
            x: parent ? Math.round((__parentWidth - width) / 2) : 0
            y: parent ? Math.round((__parentHeight - height) / 2) : 0

            onClosed: destroy()
        }
    }

    readonly property bool __showsDate: dateTimeDisplay !== FormDateTimeDelegate.DateTimeDisplay.Time
    readonly property bool __showsTime: dateTimeDisplay !== FormDateTimeDelegate.DateTimeDisplay.Date
    readonly property string __notSet: i18ndc("vel-mora6", "Date is not set", "Not set") // qmllint disable unqualified
    readonly property string __dateText: {
        if (!__isValid(value))
            return __notSet
        const today = new Date()
        if (value.getFullYear() === today.getFullYear() && value.getMonth() === today.getMonth()
                && value.getDate() === today.getDate()) {
            return i18ndc("vel-mora6", "Displayed in place of the date if the selected day is today", "Today") // qmllint disable unqualified
        }
        const locale = Qt.locale()
        const prefix = value.toLocaleDateString(locale, "ddd, ")
        if (value.getFullYear() !== today.getFullYear())
            return prefix + value.toLocaleDateString(locale, Locale.ShortFormat)
        const format = locale.dateFormat(Locale.ShortFormat).replace(value.getFullYear().toString(), "")
                             .replace("yyyy", "").replace(/^-+|-+$/g, "").replace(/^\.+|\.+$/g, "")
                             .replace(/^\/+|\/+$/g, "")
        return prefix + value.toLocaleDateString(locale, format)
    }
    readonly property string __timeText: __isValid(value)
                                         ? value.toLocaleTimeString(Qt.locale(), Qt.locale().timeFormat(Locale.ShortFormat).replace(":ss", ""))
                                         : __notSet

    function __isValid(day: date): bool {
        return !isNaN(day.getTime())
    }

    // The first moment of the limit's day; the row's own limits stay as the application set them.
    function __dayStart(limit: date): date {
        if (!__isValid(limit))
            return limit
        const result = new Date(limit.getTime())
        result.setHours(0, 0, 0, 0)
        // Where clocks skip midnight, that lands on the evening before.
        if (result.getDate() !== limit.getDate())
            result.setTime(result.getTime() + 3600000)
        return result
    }

    function __startValue(): date {
        return __isValid(value) ? value : initialValue
    }

    function __openDatePicker() {
        if (readOnly)
            return
        const start = __startValue()
        if (_useAndroidPickers) {
            dateButton.__request = PlatformPickers.request(PlatformPickers.dateKind)
            dateButton.androidPickerActive = true
            DateAndTime.AndroidIntegration.showDatePicker(start.getTime())
            return
        }
        const popup = datePopup.createObject(popupParent, {
            value: start,
            minimumDate: __dayStart(minimumDate),
            maximumDate: __dayStart(maximumDate)
        }) as DateAndTime.DatePopup
        popup.accepted.connect(() => __acceptDate(popup.value))
        popup.open()
    }

    function __openTimePicker() {
        if (readOnly)
            return
        const start = __startValue()
        if (_useAndroidPickers) {
            timeButton.__request = PlatformPickers.request(PlatformPickers.timeKind)
            timeButton.androidPickerActive = true
            DateAndTime.AndroidIntegration.showTimePicker(start.getTime())
            return
        }
        const popup = timePopup.createObject(popupParent, { value: start }) as DateAndTime.TimePopup
        popup.accepted.connect(() => __acceptTime(popup.value))
        popup.open()
    }

    // The picked day at value's own time of day, as one assignment.
    function __acceptDate(picked: date) {
        const result = new Date(__startValue().getTime())
        result.setFullYear(picked.getFullYear(), picked.getMonth(), picked.getDate())
        // A time of day that the clocks skip on that day lands on the evening before.
        if (result.getDate() !== picked.getDate())
            result.setTime(result.getTime() + 3600000)
        value = result
    }

    // The picked hours and minutes; the date, seconds and milliseconds stay.
    function __acceptTime(picked: date) {
        const result = new Date(__startValue().getTime())
        result.setHours(picked.getHours(), picked.getMinutes())
        value = result
    }
}
