import QtQuick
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

    // The two slots' items as items, so that the bindings on them compile.
    readonly property Item __leadingItem: leading instanceof Item ? leading : null
    readonly property Item __trailingItem: trailing instanceof Item ? trailing : null

    focusPolicy: Qt.NoFocus
    background: null

    contentItem: RowLayout { // qmllint disable deferred-property-id
        spacing: 0

        ContentItemLoader {
            readonly property bool __shown: root.__leadingItem !== null

            implicitWidth: __shown ? root.__leadingItem.implicitWidth : 0
            implicitHeight: __shown ? root.__leadingItem.implicitHeight : 0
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

            Text {
                id: internalTextItem

                Layout.fillWidth: true
                text: root.text
                font: root.font
                color: root.enabled ? root.Tavinoro.Theme.textColor : root.Tavinoro.Theme.disabledTextColor
                linkColor: root.Tavinoro.Theme.linkColor
                // Set, so that it mirrors with the layout instead of following the text.
                horizontalAlignment: Text.AlignLeft
                elide: Text.ElideRight
                visible: text !== ""
                onLinkActivated: link => root.linkActivated(link)
                Accessible.ignored: true
            }

            Text {
                id: internalDescriptionItem

                Layout.fillWidth: true
                text: root.description
                font: root.font
                color: root.Tavinoro.Theme.disabledTextColor
                linkColor: root.Tavinoro.Theme.linkColor
                horizontalAlignment: Text.AlignLeft
                wrapMode: Text.Wrap
                visible: text !== ""
                onLinkActivated: link => root.linkActivated(link)
            }
        }

        ContentItemLoader {
            readonly property bool __shown: root.__trailingItem !== null

            implicitWidth: __shown ? root.__trailingItem.implicitWidth : 0
            implicitHeight: __shown ? root.__trailingItem.implicitHeight : 0
            Layout.leftMargin: __shown ? root.trailingPadding : 0
            contentItem: root.trailing
        }
    }
}
