import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// Text that reads like a label but can be selected and copied, with working links.
QQC2.TextArea {
    id: root

    readOnly: true
    selectByMouse: true
    // Links report hovering only with hover events.
    hoverEnabled: true
    wrapMode: Text.WordWrap
    textFormat: TextEdit.AutoText
    padding: 0
    activeFocusOnTab: false
    color: Tavinoro.Theme.textColor
    selectionColor: Tavinoro.Theme.highlightColor
    selectedTextColor: Tavinoro.Theme.highlightedTextColor
    background: null

    HoverHandler {
        cursorShape: root.hoveredLink.length > 0 ? Qt.PointingHandCursor : Qt.IBeamCursor
    }
}
