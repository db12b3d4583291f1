import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// A form row with a caption over a one-line text field, a character counter while the length
// is limited, and a status message under the field while there is one.
AbstractFormDelegate {
    id: root

    required property string label
    property alias maximumLength: textField.maximumLength
    readonly property alias fieldActiveFocus: textField.activeFocus
    property alias readOnly: textField.readOnly
    property alias echoMode: textField.echoMode
    property alias inputMethodHints: textField.inputMethodHints
    property alias placeholderText: textField.placeholderText
    property alias validator: textField.validator
    readonly property alias acceptableInput: textField.acceptableInput
    property alias cursorPosition: textField.cursorPosition
    property var status: Tavinoro.MessageType.Information
    property string statusMessage
    // Items that stand to the right of the field. A row of their own, so that assigning them
    // keeps the field.
    property alias trailing: trailingRow.children

    signal accepted()
    signal editingFinished()
    signal textEdited()

    function clear() {
        textField.clear()
    }
    function insert(position: int, text: string) {
        textField.insert(position, text)
    }
    function selectAll() {
        textField.selectAll()
    }
    function select(start: int, end: int) {
        textField.select(start, end)
    }

    // The field has the focus the row is given.
    onActiveFocusChanged: if (activeFocus) textField.forceActiveFocus()
    onClicked: textField.forceActiveFocus()

    Accessible.role: Accessible.EditableText

    background: Item {}

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: FormCardUnits.verticalSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: FormCardUnits.horizontalSpacing

            Impl.FormCaption {
                row: root
                text: root.label
            }

            Impl.FormLengthCounter {
                visible: root.maximumLength < 32767
                length: textField.length
                maximum: root.maximumLength
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Tavinoro.Units.smallSpacing

            QQC2.TextField {
                id: textField

                Layout.fillWidth: true
                text: root.text
                activeFocusOnTab: false
                Accessible.name: root.label
                onTextChanged: root.text = text
                onAccepted: root.accepted()
                onEditingFinished: root.editingFinished()
                onTextEdited: root.textEdited()
            }

            RowLayout {
                id: trailingRow

                spacing: Tavinoro.Units.smallSpacing
                visible: children.length > 0
            }
        }

        Impl.FormStatusMessage {
            text: root.statusMessage
            type: root.status
        }
    }
}
