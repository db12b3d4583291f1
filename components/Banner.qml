import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// A message bar for a page's header or footer: an icon and a background after the message
// type, an optional title, a text that may hold links, an optional close button and a row
// of actions. Hidden until the application shows it.
//
// Deprecated: use Tavinoro.InlineMessage with its position instead.
//
// The close button sets `visible` to false: a binding the application had on `visible` is
// replaced by that, and no signal tells of it. The text is shown in the label's automatic
// format: rich text from outside may load remote resources, so pass plain text there.
T.ToolBar {
    id: root

    property int type: Tavinoro.MessageType.Information
    property string title
    property string text
    property bool showCloseButton: false
    property list<Tavinoro.Action> actions
    readonly property alias hoveredLink: label.hoveredLink

    signal linkHovered(string link)
    signal linkActivated(string link)

    visible: false
    padding: Tavinoro.Units.smallSpacing
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            contentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             contentHeight + topPadding + bottomPadding)

    contentItem: GridLayout { // qmllint disable deferred-property-id
        columns: 3
        columnSpacing: Tavinoro.Units.mediumSpacing
        rowSpacing: 0

        Item {
            Layout.row: 0
            Layout.column: 0
            Layout.rowSpan: 2
            Layout.preferredWidth: root.__iconCellSize
            Layout.preferredHeight: root.__iconCellSize
            Layout.alignment: Qt.AlignTop

            Tavinoro.Icon {
                anchors.centerIn: parent
                source: root.__iconName
            }
        }

        Tavinoro.Heading {
            id: heading

            objectName: "heading"
            Layout.row: root.__hasTitle ? 0 : 1
            Layout.column: 1
            Layout.fillWidth: true
            level: 2
            text: root.title
            visible: root.__hasTitle
            // Set, so that mirroring moves the texts: Latin text would stay left in a mirrored banner.
            horizontalAlignment: Text.AlignLeft
        }

        Tavinoro.SelectableLabel {
            id: label

            objectName: "label"
            Layout.row: root.__hasTitle ? 1 : 0
            Layout.column: 1
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.minimumHeight: root.__iconCellSize
            Layout.alignment: root.__hasTitle || lineCount > 1 ? Qt.AlignTop : Qt.AlignBaseline
            color: Tavinoro.Theme.textColor
            wrapMode: Text.WordWrap
            horizontalAlignment: Text.AlignLeft
            verticalAlignment: Text.AlignVCenter
            text: root.text
            onLinkHovered: link => root.linkHovered(link)
            onLinkActivated: link => root.linkActivated(link)
        }

        QQC2.ToolButton {
            id: closeButton

            objectName: "closeButton"
            Layout.row: 0
            Layout.column: 2
            Layout.rowSpan: 2
            Layout.alignment: Qt.AlignTop
            visible: root.showCloseButton
            icon.name: "dialog-close"
            display: QQC2.AbstractButton.IconOnly
            text: i18ndc("vel-mora6", "@action:button", "Close") // qmllint disable unqualified
            onClicked: root.visible = false

            QQC2.ToolTip.text: text
            QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
            QQC2.ToolTip.visible: Tavinoro.Settings.tabletMode ? pressed : hovered
        }

        Tavinoro.ActionToolBar {
            id: actionsLayout

            objectName: "actionsLayout"
            Layout.row: 2
            Layout.column: 0
            Layout.columnSpan: 3
            Layout.fillWidth: true
            flat: false
            actions: root.actions // qmllint disable type
            alignment: Qt.AlignRight
            visible: root.actions.length > 0
        }
    }

    background: Item {
        Rectangle {
            anchors.fill: parent
            color: root.__backgroundColor
        }

        // Just outside the bar: below a header, above a footer.
        Rectangle {
            objectName: "separator"
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: root.position === T.ToolBar.Header ? parent.bottom : undefined
            anchors.bottom: root.position === T.ToolBar.Header ? undefined : parent.top
            height: 1
            color: Qt.hsla(root.__lineHue.hslHue, root.__lineHue.hslSaturation, root.__frameColor.hslLightness, 1)
        }
    }

    readonly property bool __hasTitle: title !== ""
    readonly property real __iconCellSize: showCloseButton ? closeButton.implicitWidth : Tavinoro.Units.iconSizes.medium
    readonly property string __iconName: Tavinoro.MessageStyle.iconName(type)
    readonly property color __backgroundColor: Tavinoro.MessageStyle.backgroundColor(type, Tavinoro.Theme)
    // The line takes hue and saturation from the type, lightness from the usual frame.
    readonly property color __lineHue: Tavinoro.MessageStyle.accentColor(type, Tavinoro.Theme)
    readonly property color __frameColor: Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor,
                                                                                  Tavinoro.Theme.textColor,
                                                                                  Tavinoro.Theme.frameContrast)
}
