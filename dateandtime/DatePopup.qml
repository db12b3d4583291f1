import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components as Components
import org.ovo.velmora.dateandtime
import org.ovo.velmora.impl as Impl

// The date picker in a dialog, with Cancel and Select, or accepting the first pick.
QQC2.Dialog {
    id: root

    // Where the picker starts; after Select (or a pick with autoAccept), the chosen date.
    property date value: new Date()
    // Inclusive limits, by whole days; unset limits limit nothing.
    property date minimumDate
    property date maximumDate
    // A pick accepts at once, and there are no buttons.
    property bool autoAccept: false

    signal cancelled()

    padding: 0
    topPadding: 0
    bottomPadding: 0
    leftPadding: 0
    rightPadding: 0
    header: null

    contentItem: DatePicker {
        selectedDate: root.value
        minimumDate: root.minimumDate
        maximumDate: root.maximumDate
        focus: true
        onDatePicked: pickedDate => {
            if (!root.autoAccept)
                return
            root.value = pickedDate
            root.accepted()
        }
    }

    background: Components.DialogRoundedBackground {}

    footer: Impl.PopupButtonBox {
        visible: !root.autoAccept
        leftPadding: Tavinoro.Units.mediumSpacing
        rightPadding: Tavinoro.Units.mediumSpacing
        bottomPadding: Tavinoro.Units.mediumSpacing
        onCancelClicked: root.cancelled()
        onSelectClicked: root.value = (root.contentItem as DatePicker).selectedDate
    }

    T.Overlay.modal: Impl.ModalDim {}
}
