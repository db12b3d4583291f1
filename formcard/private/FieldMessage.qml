import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// The message under a form row's editor: shown only while it has a text, apart from the
// editor by a small gap.
Tavinoro.InlineMessage {
    visible: text !== ""
    Layout.fillWidth: true
    Layout.topMargin: visible ? Tavinoro.Units.smallSpacing : 0
}
