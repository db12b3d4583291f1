import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// A message inside a page or a form: an icon and a tinted frame after the message type, and
// the text, wrapped.
T.Control {
    id: root

    property string text
    // A Tavinoro.MessageType.
    property int type: Tavinoro.MessageType.Information

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Tavinoro.Units.smallSpacing
    horizontalPadding: Tavinoro.Units.mediumSpacing

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    contentItem: RowLayout {
        spacing: Tavinoro.Units.mediumSpacing

        Tavinoro.Icon {
            implicitWidth: Tavinoro.Units.iconSizes.smallMedium
            implicitHeight: Tavinoro.Units.iconSizes.smallMedium
            Layout.alignment: Qt.AlignTop
            source: root.__iconName
        }

        QQC2.Label {
            Layout.fillWidth: true
            text: root.text
            color: Tavinoro.Theme.textColor
            wrapMode: Text.Wrap
            verticalAlignment: Text.AlignVCenter
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        radius: Tavinoro.Units.cornerRadius
        color: Qt.alpha(root.__typeColor, 0.2)
        border.width: 1
        border.color: root.__typeColor
    }

    // By message type: Information, Positive, Warning, Error.
    readonly property string __iconName: ["dialog-information", "emblem-ok-symbolic", "dialog-warning",
                                          "dialog-error"][Math.max(0, Math.min(type, 3))]
    readonly property color __typeColor: [Tavinoro.Theme.activeTextColor, Tavinoro.Theme.positiveTextColor,
                                          Tavinoro.Theme.neutralTextColor,
                                          Tavinoro.Theme.negativeTextColor][Math.max(0, Math.min(type, 3))]
}
