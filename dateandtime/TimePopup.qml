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

    footer: QQC2.DialogButtonBox {
        QQC2.Button {
            objectName: "cancelButton"
            text: i18ndc("vel-mora6", "@action:button", "Cancel") // qmllint disable unqualified
            icon.name: "dialog-cancel-symbolic"
            T.DialogButtonBox.buttonRole: T.Dialog.RejectRole
            onClicked: root.cancelled()
        }

        QQC2.Button {
            objectName: "selectButton"
            text: i18ndc("vel-mora6", "@action:button", "Select") // qmllint disable unqualified
            icon.name: "dialog-ok-apply-symbolic"
            T.DialogButtonBox.buttonRole: T.Dialog.AcceptRole
            onClicked: root.value = root._value
        }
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
