import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// The status message under a form row's editor, shown only while it has a text.
Tavinoro.InlineMessage {
    Layout.fillWidth: true
    Layout.topMargin: visible ? Tavinoro.Units.smallSpacing : 0
    visible: text !== ""
}
