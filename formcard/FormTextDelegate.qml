import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

// A read-only form row: a one-line text and a description, between optional leading and
// trailing items. It takes no focus and shows no feedback.
AbstractFormDelegate {
    id: root

    property string description
    property alias descriptionItem: internalDescriptionItem
    property alias textItem: internalTextItem
    // Shown whenever set, visible or not, each with its gap towards the text.
    property var leading: null
    property real leadingPadding: Tavinoro.Units.smallSpacing
    property var trailing: null
    property real trailingPadding: Tavinoro.Units.smallSpacing

    signal linkActivated(string link)

    focusPolicy: Qt.NoFocus
    background: null

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 0

        ContentItemLoader {
            readonly property bool __shown: root.leading instanceof Item

            implicitWidth: __shown ? (root.leading as Item).implicitWidth : 0
            implicitHeight: __shown ? (root.leading as Item).implicitHeight : 0
            Layout.rightMargin: __shown ? root.leadingPadding : 0
            contentItem: root.leading
        }

        Tavinoro.Icon {
            visible: root.icon.name !== ""
            source: root.icon.name
            color: root.icon.color
            implicitWidth: Tavinoro.Units.iconSizes.smallMedium
            implicitHeight: Tavinoro.Units.iconSizes.smallMedium
            Layout.rightMargin: FormCardUnits.horizontalSpacing
        }

        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            QQC2.Label {
                id: internalTextItem

                Layout.fillWidth: true
                text: root.text
                elide: Text.ElideRight
                visible: text !== ""
                onLinkActivated: link => root.linkActivated(link)
                Accessible.ignored: true
            }

            QQC2.Label {
                id: internalDescriptionItem

                Layout.fillWidth: true
                text: root.description
                color: Tavinoro.Theme.disabledTextColor
                wrapMode: Text.Wrap
                visible: text !== ""
                onLinkActivated: link => root.linkActivated(link)
            }
        }

        ContentItemLoader {
            readonly property bool __shown: root.trailing instanceof Item

            implicitWidth: __shown ? (root.trailing as Item).implicitWidth : 0
            implicitHeight: __shown ? (root.trailing as Item).implicitHeight : 0
            Layout.leftMargin: __shown ? root.trailingPadding : 0
            contentItem: root.trailing
        }
    }
}
