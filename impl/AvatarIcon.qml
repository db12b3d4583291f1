import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl

// The generic icon of an avatar that shows no initials; made only for an avatar that needs it.
Tavinoro.Icon {
    required property AvatarBase avatar

    anchors.fill: parent
    anchors.margins: Tavinoro.Units.largeSpacing
    visible: avatar.__showIcon
    // Looked up in the icon theme only while shown.
    source: visible ? avatar.iconSource : ""
    color: avatar.__textColor
}
