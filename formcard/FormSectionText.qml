import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// Secondary text between form cards, as wide as a card at most.
QQC2.Label {
    color: Tavinoro.Theme.disabledTextColor
    // Set, so that it mirrors with the layout instead of following the text.
    horizontalAlignment: Text.AlignLeft
    wrapMode: Text.WordWrap

    Layout.fillWidth: true
    Layout.maximumWidth: Tavinoro.Units.gridUnit * 30
    Layout.alignment: Qt.AlignHCenter
    Layout.leftMargin: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
    Layout.rightMargin: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
    Layout.topMargin: Tavinoro.Units.largeSpacing
    Layout.bottomMargin: Tavinoro.Units.largeSpacing
}
