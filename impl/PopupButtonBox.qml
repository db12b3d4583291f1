import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T

// Cancel and Select of the date and time pop-ups. The roles accept or reject the dialog, so
// the buttons' own signals only say which was pressed: each decision is announced once.
QQC2.DialogButtonBox {
    id: control

    signal cancelClicked()
    signal selectClicked()

    QQC2.Button {
        objectName: "cancelButton"
        text: i18ndc("vel-mora6", "@action:button", "Cancel") // qmllint disable unqualified
        icon.name: "dialog-cancel-symbolic"
        T.DialogButtonBox.buttonRole: T.Dialog.RejectRole
        onClicked: control.cancelClicked()
    }

    QQC2.Button {
        objectName: "selectButton"
        text: i18ndc("vel-mora6", "@action:button", "Select") // qmllint disable unqualified
        icon.name: "dialog-ok-apply-symbolic"
        T.DialogButtonBox.buttonRole: T.Dialog.AcceptRole
        onClicked: control.selectClicked()
    }
}
