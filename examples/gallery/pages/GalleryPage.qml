import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// A titled, scrollable page of labelled sections.
QQC2.ScrollView {
    id: root

    property string title
    default property alias sections: column.data

    contentWidth: availableWidth
    padding: Tavinoro.Units.largeSpacing

    ColumnLayout {
        id: column

        width: root.availableWidth
        spacing: Tavinoro.Units.largeSpacing

        QQC2.Label {
            text: root.title
            font.pointSize: Tavinoro.Theme.defaultFont.pointSize * 1.4
            font.bold: true
        }
    }
}
