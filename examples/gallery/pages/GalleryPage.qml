import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// A titled, scrollable page of labelled sections.
QQC2.ScrollView {
    id: root

    property string title
    default property alias sections: column.data
    // Scenes with something open on the page (a menu, a dialog), by name, for the rendering to
    // show beside the page itself: showScene(name) opens one, showScene("") closes it again.
    property var scenes: []

    function showScene(name) {
    }

    contentWidth: availableWidth
    padding: Tavinoro.Units.largeSpacing

    ColumnLayout {
        id: column

        width: root.availableWidth
        spacing: Tavinoro.Units.largeSpacing

        Tavinoro.Heading {
            Layout.fillWidth: true
            level: 1
            text: root.title
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
        }
    }
}
