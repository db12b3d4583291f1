import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// A form row with a caption over a text area, a character counter while a length is given
// (it does not limit the text), and a status message under the area while there is one.
AbstractFormDelegate {
    id: root

    required property string label
    // The length the counter shows the text against; -1 shows no counter.
    property int maximumLength: -1
    readonly property alias fieldActiveFocus: textArea.activeFocus
    property alias readOnly: textArea.readOnly
    property alias inputMethodHints: textArea.inputMethodHints
    property alias placeholderText: textArea.placeholderText
    property var status: Tavinoro.MessageType.Information
    property string statusMessage

    signal editingFinished()

    function clear() {
        textArea.clear()
    }
    function insert(position: int, text: string) {
        textArea.insert(position, text)
    }

    // The area has the focus the row is given.
    onActiveFocusChanged: if (activeFocus) textArea.forceActiveFocus()
    onClicked: textArea.forceActiveFocus()

    Accessible.role: Accessible.EditableText

    background: Item {}

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: Tavinoro.Units.smallSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Tavinoro.Units.largeSpacing

            Impl.FormCaption {
                row: root
                text: root.label
            }

            Impl.FormLengthCounter {
                Layout.margins: Tavinoro.Units.smallSpacing
                visible: root.maximumLength !== -1
                length: textArea.length
                maximum: root.maximumLength
            }
        }

        QQC2.TextArea {
            id: textArea

            Layout.fillWidth: true
            text: root.text
            wrapMode: TextEdit.Wrap
            activeFocusOnTab: false
            Accessible.name: root.label
            onTextChanged: root.text = text
            onEditingFinished: root.editingFinished()
        }

        Impl.FormStatusMessage {
            text: root.statusMessage
            type: root.status
        }
    }
}
