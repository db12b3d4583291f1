import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl

// The picture of an avatar, decoded at the size shown; made once the avatar has one.
Image {
    id: picture

    required property AvatarBase avatar

    anchors.fill: parent
    visible: avatar.__showImage
    source: avatar.source
    cache: avatar.cache
    asynchronous: avatar.asynchronous
    sourceSize: avatar.sourceSize
    fillMode: Image.PreserveAspectCrop
    mipmap: true

    // A layer only for a picture shown, and only once the window tells the back end.
    layer.enabled: visible && GraphicsInfo.api !== GraphicsInfo.Unknown
    layer.effect: Tavinoro.ShadowedTexture {
        radius: picture.avatar.__diameter // qmllint disable unqualified
    }
}
