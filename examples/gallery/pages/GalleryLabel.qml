import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts

// What a section of a page shows, in a line that wraps on a narrow window.
QQC2.Label {
    Layout.fillWidth: true
    wrapMode: Text.WordWrap
    // Given, so that a mirrored layout puts the text at its right.
    horizontalAlignment: Text.AlignLeft
}
