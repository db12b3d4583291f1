import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard as FormCard
import org.ovo.velmora.statefulapp.private

// A form row that shows a key sequence on a button; pressing the button records a new one
// from the keyboard. A recorded sequence that a standard shortcut uses is refused: the row
// goes back to the sequence it had.
FormCard.AbstractFormDelegate {
    id: root

    // The caption above the buttons; none when empty.
    required property string label
    property bool showClearButton: true
    property bool showCancelButton: true
    property alias modifierOnlyAllowed: helper.modifierOnlyAllowed
    property alias modifierlessAllowed: helper.modifierlessAllowed
    property alias multiKeyShortcutsAllowed: helper.multiKeyShortcutsAllowed
    property alias keySequence: helper.currentKeySequence
    // KeySequenceHelper.ShortcutType flags.
    property alias checkForConflictsAgainst: helper.checkAgainstShortcutTypes
    // The sequence as native text when the recording began, to go back to.
    property string __previousSequence: ""

    // The user changed the sequence: by recording, clearing, or taking over a standard shortcut.
    signal keySequenceModified()
    signal errorOccurred(string title, string message)
    signal showStealStandardShortcutDialog(string title, string message, var sequence)

    function startCapturing() {
        mainButton.checked = true
    }

    // Takes `sequence` although a standard shortcut uses it, a moment later; a second call in
    // that moment replaces the sequence without restarting the wait.
    function stealStandardShortcut(sequence) {
        applyStealStandardShortcutTimer.sequence = sequence
        applyStealStandardShortcutTimer.start()
    }

    focusPolicy: Qt.NoFocus
    background: null

    // The 6.4 linter reports the ids of the row's content as deferred; the functions above
    // run only once the row is complete.
    // qmllint disable deferred-property-id
    contentItem: ColumnLayout {
        spacing: Tavinoro.Units.smallSpacing

        QQC2.Label {
            Layout.fillWidth: true
            text: root.label
            visible: root.label !== ""
            elide: Text.ElideRight
            wrapMode: Text.Wrap
            maximumLineCount: 2
            color: root.enabled ? Tavinoro.Theme.textColor : Tavinoro.Theme.disabledTextColor
            Accessible.ignored: true
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Tavinoro.Units.smallSpacing

            QQC2.Button {
                id: mainButton

                Layout.fillWidth: true
                Layout.fillHeight: true
                icon.name: "configure"
                text: " " + root.__sequenceText + (helper.isRecording ? " ... " : " ")
                checkable: true
                hoverEnabled: true
                focus: checked
                Accessible.description: i18nd("vel-mora6", "Click on the button, then enter the shortcut like you would in the program.\nExample for Ctrl+A: hold the Ctrl key and press A.") // qmllint disable unqualified
                QQC2.ToolTip.text: Accessible.description
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay

                onCheckedChanged: {
                    if (checked) {
                        root.__previousSequence = helper.keySequenceNativeText(root.keySequence)
                        helper.window = helper.renderWindow(root.Window.window)
                        mainButton.forceActiveFocus()
                        helper.startRecording()
                    } else if (helper.isRecording) {
                        helper.cancelRecording()
                    }
                }
                onActiveFocusChanged: {
                    if (!activeFocus)
                        checked = false
                }
            }

            QQC2.Button {
                Layout.fillHeight: true
                Layout.preferredWidth: height
                icon.name: Application.layoutDirection === Qt.LeftToRight ? "edit-clear-locationbar-rtl"
                                                                            : "edit-clear-locationbar-ltr"
                text: i18ndc("vel-mora6", "@info:tooltip", "Clear Key Sequence") // qmllint disable unqualified
                display: T.AbstractButton.IconOnly
                visible: root.showClearButton && !helper.isRecording
                enabled: !helper.keySequenceIsEmpty(root.keySequence)
                hoverEnabled: true
                QQC2.ToolTip.text: text
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay

                onClicked: {
                    root.keySequence = ""
                    root.keySequenceModified()
                }
            }

            QQC2.Button {
                Layout.fillHeight: true
                Layout.preferredWidth: height
                icon.name: "dialog-cancel"
                text: i18ndc("vel-mora6", "@info:tooltip", "Cancel Key Sequence Recording") // qmllint disable unqualified
                display: T.AbstractButton.IconOnly
                visible: root.showCancelButton && helper.isRecording
                hoverEnabled: true
                QQC2.ToolTip.text: text
                QQC2.ToolTip.visible: hovered
                QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay

                onClicked: {
                    helper.cancelRecording()
                    mainButton.checked = false
                }
            }
        }
    }
    // qmllint enable deferred-property-id

    KeySequenceHelper {
        id: helper

        onGotKeySequence: keySequence => {
            if (!isKeySequenceAvailable(keySequence))
                currentKeySequence = root.__previousSequence
            mainButton.checked = false
            root.keySequenceModified()
        }
        onErrorOccurred: (title, message) => root.errorOccurred(title, message)
        onShowStealStandardShortcutDialog: (title, message, key) => root.showStealStandardShortcutDialog(title, message, key)
    }

    Timer {
        id: applyStealStandardShortcutTimer

        property var sequence

        interval: 200
        onTriggered: {
            helper.currentKeySequence = sequence
            root.keySequenceModified()
        }
    }

    // The button's words: what it would record into, or the sequence with its first "&"
    // doubled, which the button would otherwise take for a mnemonic.
    readonly property string __sequenceText: {
        if (helper.keySequenceIsEmpty(keySequence)) {
            return helper.isRecording
                ? i18ndc("vel-mora6", "What the user inputs now will be taken as the new shortcut", "Input") // qmllint disable unqualified
                : i18ndc("vel-mora6", "No shortcut defined", "None") // qmllint disable unqualified
        }
        return helper.keySequenceNativeText(keySequence).replace("&", "&&")
    }
}
