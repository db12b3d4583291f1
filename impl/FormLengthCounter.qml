import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// "length/maximum" beside a form row's caption, in the neutral colour once the text is as long
// as the maximum or longer. It keeps the width of the longest count while the user types.
Text {
    id: root

    property int length
    property int maximum

    font: Tavinoro.Theme.smallFont
    horizontalAlignment: Text.AlignRight
    // Nothing to format while hidden, as in most rows.
    text: visible ? root.__format(length) : ""
    color: length >= maximum ? Tavinoro.Theme.neutralTextColor : Tavinoro.Theme.textColor
    Layout.preferredWidth: metrics.advanceWidth
    Accessible.ignored: !visible

    function __format(current: int): string {
        return i18ndc("vel-mora6", "@label %1 is current text length, %2 is maximum length of text field", "%1/%2", current, root.maximum) // qmllint disable unqualified
    }

    TextMetrics {
        id: metrics

        font: root.font
        text: root.visible ? root.__format(root.maximum) : ""
    }
}
