import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// A message inside a page or a form, framed and tinted by how good or bad its news is, with
// the icon of its type.
T.Control {
    id: root

    property int type: Tavinoro.MessageType.Information
    property string text

    // The type's colour: the frame, the tint and the icon.
    readonly property color __color: {
        switch (root.type) {
        case Tavinoro.MessageType.Positive:
            return Tavinoro.Theme.positiveTextColor;
        case Tavinoro.MessageType.Warning:
            return Tavinoro.Theme.neutralTextColor;
        case Tavinoro.MessageType.Error:
            return Tavinoro.Theme.negativeTextColor;
        default:
            return Tavinoro.Theme.activeTextColor;
        }
    }
    readonly property string __iconName: {
        switch (root.type) {
        case Tavinoro.MessageType.Positive:
            return "dialog-positive";
        case Tavinoro.MessageType.Warning:
            return "dialog-warning";
        case Tavinoro.MessageType.Error:
            return "dialog-error";
        default:
            return "dialog-information";
        }
    }

    implicitWidth: implicitContentWidth + leftPadding + rightPadding
    implicitHeight: implicitContentHeight + topPadding + bottomPadding
    padding: Tavinoro.Units.smallSpacing * 2

    Accessible.role: Accessible.AlertMessage
    Accessible.name: text

    background: Rectangle {
        radius: Tavinoro.Units.cornerRadius
        color: Qt.alpha(root.__color, 0.2)
        border.width: 1
        border.color: root.__color
    }

    contentItem: RowLayout {
        spacing: Tavinoro.Units.smallSpacing

        Tavinoro.Icon {
            implicitWidth: Tavinoro.Units.iconSizes.smallMedium
            implicitHeight: Tavinoro.Units.iconSizes.smallMedium
            source: root.__iconName
            color: root.__color
        }

        QQC2.Label {
            Layout.fillWidth: true
            text: root.text
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }
    }
}
