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
            Accessible.ignored: true
        }
    }

    background: Rectangle {
        radius: Tavinoro.Units.cornerRadius
        color: root.__backgroundColor
        border.width: 1
        border.color: root.__frameColor
    }

    readonly property string __iconName: {
        switch (type) {
        case Tavinoro.MessageType.Positive:
            return "emblem-success"
        case Tavinoro.MessageType.Warning:
            return "data-warning"
        case Tavinoro.MessageType.Error:
            return "data-error"
        default:
            return "data-information"
        }
    }
    readonly property color __backgroundColor: {
        switch (type) {
        case Tavinoro.MessageType.Positive:
            return Tavinoro.Theme.positiveBackgroundColor
        case Tavinoro.MessageType.Warning:
            return Tavinoro.Theme.neutralBackgroundColor
        case Tavinoro.MessageType.Error:
            return Tavinoro.Theme.negativeBackgroundColor
        default:
            return Tavinoro.Theme.activeBackgroundColor
        }
    }
    readonly property color __frameColor: {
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
