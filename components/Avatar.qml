import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl

// A person: their picture, or their initials on a disc in a colour of their name, or an icon.
Impl.AvatarBase {
    id: root

    enum ImageMode {
        AlwaysShowImage,
        AdaptiveImageOrInitals,
        AlwaysShowInitials
    }
    enum InitialsMode {
        UseInitials,
        UseIcon
    }

    implicitWidth: Tavinoro.Units.iconSizes.large
    implicitHeight: Tavinoro.Units.iconSizes.large

    Accessible.role: Accessible.Graphic
    Accessible.name: name

    __clippedContent: clippedContent
    __initialsItem: initials
    __colorUtils: Tavinoro.ColorUtils

    // The icon and the picture join these when the avatar first needs them.
    Item {
        id: clippedContent

        anchors.centerIn: parent
        width: root.__diameter
        height: root.__diameter

        Rectangle {
            anchors.fill: parent
            radius: root.__diameter
            visible: !root.__showImage
            color: Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.backgroundColor, root.color, 0.07)
            border.width: 1.25
            border.color: root.color
        }

        Text {
            id: initials

            anchors.fill: parent
            visible: root.__showInitials
            text: root.__initials
            textFormat: Text.PlainText
            color: root.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pointSize: -1
            // Less a padding that shrinks to nothing as the avatar gets tiny.
            font.pixelSize: Math.round((root.height - Math.max(0, Math.min(Tavinoro.Units.largeSpacing,
                                                                            root.height - Tavinoro.Units.largeSpacing * 2))) / 2)
            fontSizeMode: Text.Fit
        }
    }
}
