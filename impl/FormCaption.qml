import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// The caption above a form row's editor: at most two lines, greyed while the row is disabled.
// The row carries the text as its own or its editor's accessible name.
Text {
    required property T.Control row

    Layout.fillWidth: true
    font: row.font
    // Set, so that it mirrors with the layout instead of following the text.
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.Wrap
    maximumLineCount: 2
    elide: Text.ElideRight
    color: row.enabled ? row.Tavinoro.Theme.textColor : row.Tavinoro.Theme.disabledTextColor
    Accessible.ignored: true
}
