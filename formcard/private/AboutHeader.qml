import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

// The first row of an About page: a large icon beside a title and a line under it.
AbstractFormDelegate {
    id: root

    property var iconSource
    property string title
    property string subtitle
    // The icon takes no more than this, so that the texts keep room on a narrow page.
    property real maximumIconWidth

    background: null

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: Tavinoro.Units.smallSpacing * 2

        Tavinoro.Icon {
            Layout.preferredHeight: Tavinoro.Units.iconSizes.huge
            Layout.preferredWidth: height
            Layout.maximumWidth: root.maximumIconWidth
            Layout.rightMargin: Tavinoro.Units.largeSpacing
            source: root.iconSource
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: Tavinoro.Units.smallSpacing

            Tavinoro.Heading {
                Layout.fillWidth: true
                text: root.title
                // Set, so that it starts at the right when mirrored, whatever its script.
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
            }

            Tavinoro.Heading {
                Layout.fillWidth: true
                level: 3
                type: Tavinoro.Heading.Secondary
                text: root.subtitle
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.WordWrap
            }
        }
    }
}
