import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// The caption above a form row's editor and, while the editor has a limit, the count of its
// characters against that limit. The counter is as wide as the full count, so that it keeps
// its width while the user types.
RowLayout {
    id: root

    required property string label
    property bool counterVisible: false
    property int length: 0
    property int maximumLength: 0
    property real counterMargins: 0

    spacing: Tavinoro.Units.largeSpacing
    Layout.fillWidth: true

    QQC2.Label {
        Layout.fillWidth: true
        text: root.label
        wrapMode: Text.Wrap
        maximumLineCount: 2
        elide: Text.ElideRight
        // Set, so that mirroring moves it: Latin text would stay left in a mirrored row.
        horizontalAlignment: Text.AlignLeft
        color: root.enabled ? Tavinoro.Theme.textColor : Tavinoro.Theme.disabledTextColor
        Accessible.ignored: true
    }

    QQC2.Label {
        visible: root.counterVisible
        Layout.margins: root.counterMargins
        Layout.preferredWidth: counterMetrics.advanceWidth
        text: root.__count(root.length, root.maximumLength)
        font: Tavinoro.Theme.smallFont
        horizontalAlignment: Text.AlignRight
        color: root.length === root.maximumLength ? Tavinoro.Theme.neutralTextColor : Tavinoro.Theme.textColor
        Accessible.ignored: !visible

        TextMetrics {
            id: counterMetrics

            font: Tavinoro.Theme.smallFont
            text: root.__count(root.maximumLength, root.maximumLength)
        }
    }

    function __count(current: int, maximum: int): string {
        return i18ndc("vel-mora6", "@label %1 is current text length, %2 is maximum length of text field", // qmllint disable unqualified
                      "%1/%2", current, maximum)
    }
}
