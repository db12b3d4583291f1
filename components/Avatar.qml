import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

// A person: their picture, or their initials on a disc in a colour of their name, or an icon.
Item {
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

    property string name
    property alias source: avatarImage.source
    property alias cache: avatarImage.cache
    property alias asynchronous: avatarImage.asynchronous
    // Decoded at the size shown, in device pixels, unless assigned.
    property alias sourceSize: avatarImage.sourceSize
    // An icon name, URL or image, as the framework's icon takes it.
    property var iconSource: "user"
    property int initialsMode: Avatar.InitialsMode.UseInitials
    property int imageMode: Avatar.ImageMode.AdaptiveImageOrInitals
    property color color: NameUtils.colorsFromString(name)
    // Not drawn: kept for applications that read or set it.
    property color initialsColor: defaultInitialsColor
    readonly property alias defaultInitialsColor: root.__textColor
    readonly property alias clippedContent: clippedContent

    readonly property real __diameter: Math.min(width, height)
    readonly property color __textColor: Tavinoro.ColorUtils.brightnessForColor(color) === Tavinoro.ColorUtils.Light ? "black" : "white"
    readonly property bool __showImage: imageMode === Avatar.ImageMode.AlwaysShowImage
        || (imageMode === Avatar.ImageMode.AdaptiveImageOrInitals && avatarImage.status === Image.Ready)
    readonly property bool __unsuitableForInitials: NameUtils.isStringUnsuitableForInitials(name)

    implicitWidth: Tavinoro.Units.iconSizes.large
    implicitHeight: Tavinoro.Units.iconSizes.large

    Accessible.role: Accessible.Graphic
    Accessible.name: name

    Item {
        id: clippedContent

        anchors.centerIn: parent
        width: root.__diameter
        height: root.__diameter

        Rectangle {
            id: circleBorder

            anchors.fill: parent
            radius: root.__diameter
            visible: !root.__showImage
            color: Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.backgroundColor, root.color, 0.07)
            border.width: 1.25
            border.color: root.color
        }

        Text {
            // The padding shrinks to nothing as the avatar gets tiny.
            readonly property real __padding: Math.max(0, Math.min(Tavinoro.Units.largeSpacing,
                                                                    root.height - Tavinoro.Units.largeSpacing * 2))

            anchors.fill: parent
            visible: !root.__showImage && root.initialsMode === Avatar.InitialsMode.UseInitials && !root.__unsuitableForInitials
            text: NameUtils.initialsFromString(root.name)
            textFormat: Text.PlainText
            color: root.color
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font.pointSize: -1
            font.pixelSize: Math.round((root.height - __padding) / 2)
            fontSizeMode: Text.Fit
        }

        Tavinoro.Icon {
            id: avatarIcon

            anchors.fill: parent
            anchors.margins: Tavinoro.Units.largeSpacing
            visible: !root.__showImage && (root.initialsMode === Avatar.InitialsMode.UseIcon || root.__unsuitableForInitials)
            // Looked up in the icon theme only while shown: most avatars never show it.
            source: visible ? root.iconSource : ""
            color: root.__textColor
        }

        Image {
            id: avatarImage

            anchors.fill: parent
            visible: root.__showImage
            fillMode: Image.PreserveAspectCrop
            asynchronous: true
            mipmap: true
            // Only a picture needs decoding, and the screen's attached object: avatars without
            // one are spared it.
            sourceSize: String(source) !== "" // qmllint disable type
                ? Qt.size(root.__diameter * Screen.devicePixelRatio, root.__diameter * Screen.devicePixelRatio)
                : Qt.size(0, 0)

            // A layer only for a picture shown, and only once the window tells the back end.
            layer.enabled: visible && GraphicsInfo.api !== GraphicsInfo.Unknown
            layer.effect: Tavinoro.ShadowedTexture {
                radius: root.__diameter // qmllint disable unqualified
            }
        }
    }
}
