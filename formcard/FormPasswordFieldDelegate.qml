import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

// A form row for a password: a caption with an optional length counter, the password field,
// an optional strength meter and an optional status message. The meter and its rating exist
// only while they are shown.
AbstractFormDelegate {
    id: root

    required property string label
    property alias maximumLength: field.maximumLength
    readonly property alias fieldActiveFocus: field.activeFocus
    property alias readOnly: field.readOnly
    property alias echoMode: field.echoMode
    property alias inputMethodHints: field.inputMethodHints
    property alias placeholderText: field.placeholderText
    property alias validator: field.validator
    readonly property alias acceptableInput: field.acceptableInput
    property var status: Tavinoro.MessageType.Information
    property string statusMessage
    property bool showPasswordQuality: false

    signal accepted()
    signal editingFinished()
    signal textEdited()

    function clear() {
        field.clear()
    }
    function insert(position: int, text: string) {
        field.insert(position, text)
    }
    function selectAll() {
        field.selectAll()
    }
    function select(start: int, end: int) {
        field.select(start, end)
    }

    background: null
    Accessible.role: Accessible.EditableText

    onActiveFocusChanged: {
        if (activeFocus)
            field.forceActiveFocus()
    }
    onClicked: field.forceActiveFocus()

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: Tavinoro.Units.smallSpacing

        FieldHeader {
            label: root.label
            counterVisible: field.maximumLength < 32767
            length: field.length
            maximumLength: field.maximumLength
            counterMargins: Tavinoro.Units.smallSpacing
        }

        Tavinoro.PasswordField {
            id: field

            Layout.fillWidth: true
            text: root.text
            activeFocusOnTab: false
            Accessible.description: root.label
            onTextChanged: root.text = text
            onAccepted: root.accepted()
            onEditingFinished: root.editingFinished()
            onTextEdited: root.textEdited()
        }

        Loader {
            Layout.fillWidth: true
            active: root.showPasswordQuality
            visible: active
            // The 6.4 linter reports the document's ids as unqualified inside a component.
            sourceComponent: PasswordMeter {
                password: field.text // qmllint disable unqualified
            }
        }

        FieldMessage {
            text: root.statusMessage
            type: root.status
        }
    }
}
