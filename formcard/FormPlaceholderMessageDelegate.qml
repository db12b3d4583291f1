import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

// Says that a card has nothing to show yet: an optional icon, a title and an explanation that
// may hold links.
AbstractFormDelegate {
    id: root

    property string explanation
    // The link in the explanation under the pointer.
    readonly property alias hoveredLink: explanationLabel.hoveredLink

    signal linkHovered(string link)
    signal linkActivated(string link)

    topPadding: Tavinoro.Units.gridUnit
    bottomPadding: Tavinoro.Units.gridUnit
    icon.width: Tavinoro.Units.iconSizes.medium
    icon.height: Tavinoro.Units.iconSizes.medium
    background: null

    Accessible.description: explanation

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        // Keeps assistive technology out of a hidden placeholder.
        visible: root.visible
        spacing: Tavinoro.Units.smallSpacing

        Tavinoro.Icon {
            // The source first, then the name.
            readonly property string __iconSource: root.icon.source
            readonly property string __source: __iconSource !== "" ? __iconSource : root.icon.name

            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: root.icon.width
            Layout.preferredHeight: root.icon.height
            source: __source
            visible: __source !== ""
            color: root.icon.color
            opacity: 0.5
        }

        Tavinoro.Heading {
            Layout.fillWidth: true
            text: root.text
            visible: text !== ""
            level: 3
            type: Tavinoro.Heading.Primary
            opacity: 0.65
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            Accessible.ignored: true
        }

        Tavinoro.SelectableLabel {
            id: explanationLabel

            Layout.fillWidth: true
            text: root.explanation
            visible: text !== ""
            opacity: 0.65
            horizontalAlignment: Text.AlignHCenter
            wrapMode: Text.WordWrap
            onLinkHovered: link => root.linkHovered(link)
            onLinkActivated: link => root.linkActivated(link)
            Accessible.ignored: true
        }
    }
}
