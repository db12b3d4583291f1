import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components as Components
import org.ovo.velmora.dateandtime
import org.ovo.velmora.impl as Impl

// The time picker in a modal dialog, with Cancel and Select.
QQC2.Dialog {
    id: root

    // Gives the picker its hours and minutes; after Select, the chosen time on value's date.
    property date value: new Date()
    // The pending result: value with the picker's hours and minutes.
    property date _value: new Date(value.getTime())

    signal cancelled()

    modal: true
    // The picker spans the window, its tumblers in the middle.
    implicitWidth: Math.max(__windowWidth, implicitContentWidth + leftPadding + rightPadding)

    contentItem: TimePicker {
        hours: root.value.getHours()
        minutes: root.value.getMinutes()
        onHoursChanged: root.__follow(this)
        onMinutesChanged: root.__follow(this)
        Component.onCompleted: root.__follow(this)
    }

    background: Components.DialogRoundedBackground {}

    footer: Impl.PopupButtonBox {
        onCancelClicked: root.cancelled()
        onSelectClicked: root.value = root._value
    }

    T.Overlay.modal: Impl.ModalDim {}

    readonly property real __windowWidth: {
        const window = applicationWindow() // qmllint disable unqualified
        return window ? window.width : Tavinoro.Units.gridUnit * 10
    }

    // The date, seconds and milliseconds stay those of value (of now, while value is unset).
    function __follow(picker: TimePicker) {
        const result = isNaN(value.getTime()) ? new Date() : new Date(value.getTime())
        result.setHours(picker.hours, picker.minutes)
        _value = result
    }
}
