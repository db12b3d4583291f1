import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// A message inside a form or a page, next to what it is about: an icon and a frame after the
// message type, and a wrapped text.
T.Control {
    id: root

    property int type: Tavinoro.MessageType.Information
    property string text

    padding: Tavinoro.Units.smallSpacing
    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    contentItem: RowLayout {
        spacing: Tavinoro.Units.smallSpacing

        Tavinoro.Icon {
            Layout.alignment: Qt.AlignTop
            implicitWidth: Tavinoro.Units.iconSizes.smallMedium
            implicitHeight: Tavinoro.Units.iconSizes.smallMedium
            source: root.__iconName
        }

        QQC2.Label {
            Layout.fillWidth: true
            Layout.alignment: Qt.AlignVCenter
            text: root.text
            color: Tavinoro.Theme.textColor
            wrapMode: Text.Wrap
            // Set, so that mirroring moves it: Latin text would stay left in a mirrored message.
            horizontalAlignment: Text.AlignLeft
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        radius: Tavinoro.Units.cornerRadius
        color: root.__backgroundColor
        border.width: 1
        border.color: root.__frameColor
    }

    readonly property string __iconName: Tavinoro.MessageStyle.iconName(type)
    readonly property color __backgroundColor: Tavinoro.MessageStyle.backgroundColor(type, Tavinoro.Theme)
    readonly property color __frameColor: Tavinoro.MessageStyle.accentColor(type, Tavinoro.Theme)
}
