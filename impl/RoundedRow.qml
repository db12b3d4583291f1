import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl

// What the rounded rows share. Their sizes, paddings, insets, icon size and highlight are the
// native base's defaults; their content item, and an indicator where they have one, are their
// own.
RoundedRowBase {
    id: control

    // The row sets the tint and the border's width.
    background: RowBackground {
        radius: Tavinoro.Units.cornerRadius
        border.color: control.Tavinoro.Theme.highlightColor
    }
}
