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

    readonly property string __iconName: {
        switch (type) {
        case Tavinoro.MessageType.Positive:
            return "emblem-ok-symbolic"
        case Tavinoro.MessageType.Warning:
            return "dialog-warning"
        case Tavinoro.MessageType.Error:
            return "dialog-error"
        default:
            return "dialog-information"
        }
    }
    readonly property color __typeColor: {
        switch (type) {
        case Tavinoro.MessageType.Positive:
            return Tavinoro.Theme.positiveTextColor
        case Tavinoro.MessageType.Warning:
            return Tavinoro.Theme.neutralTextColor
        case Tavinoro.MessageType.Error:
            return Tavinoro.Theme.negativeTextColor
        default:
            return Tavinoro.Theme.activeTextColor
        }
    }
}
