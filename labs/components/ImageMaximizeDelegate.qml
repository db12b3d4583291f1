import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// One still or animated image of an album, centred at its natural size and shrunk to fit the
// page, turned and zoomed by the album.
Item {
    id: root

    required property string source
    // In pixels; 0 or less takes the size of the loaded image.
    required property real sourceWidth
    required property real sourceHeight
    // Shown until the image has loaded.
    required property string tempSource
    // Not shown here: the album shows the caption of its current page.
    required property string caption
    readonly property int type: AlbumModelItem.Image
    property var padding: Tavinoro.Units.largeSpacing
    property var scaleFactor: 1
    property int rotationAngle: 0

    signal backgroundClicked()
    signal itemRightClicked()

    function play() {
        image.paused = false
    }

    function pause() {
        image.paused = true
    }

    clip: true

    AnimatedImage {
        id: image

        anchors.centerIn: parent
        // A quarter turn swaps the box, so that the turned image still fits the page.
        width: root.__turned ? root.__boxHeight : root.__boxWidth
        height: root.__turned ? root.__boxWidth : root.__boxHeight
        source: root.source
        fillMode: Image.PreserveAspectFit
        clip: true
        autoTransform: true
        asynchronous: true

        Behavior on width { SizeAnimation {} }
        Behavior on height { SizeAnimation {} }

        transform: [
            Rotation {
                origin.x: image.width / 2
                origin.y: image.height / 2
                angle: root.rotationAngle

                Behavior on angle {
                    RotationAnimation {
                        duration: Tavinoro.Units.longDuration
                        easing.type: Easing.InOutCubic
                    }
                }
            },
            Scale {
                origin.x: image.width / 2
                origin.y: image.height / 2
                xScale: root.__scale
                yScale: root.__scale

                Behavior on xScale { SizeAnimation {} }
                Behavior on yScale { SizeAnimation {} }
            }
        ]

        Image {
            id: tempImage

            anchors.centerIn: parent
            width: root.sourceWidth > 0 || image.implicitWidth > 0 ? root.sourceWidth : implicitWidth
            height: root.sourceHeight > 0 || image.implicitHeight > 0 ? root.sourceHeight : implicitHeight
            source: root.tempSource
            visible: status === Image.Ready && image.status !== Image.Ready
        }

        MouseArea {
            anchors.fill: parent
            acceptedButtons: Qt.RightButton
            onClicked: root.itemRightClicked()
        }
    }

    // Made only while it shows: most pages have their image at once.
    Loader {
        anchors.centerIn: parent
        active: image.status !== Image.Ready && tempImage.status !== Image.Ready
        sourceComponent: QQC2.BusyIndicator {
            running: true
        }
    }

    // Above the image: a left click on the image closes the album too.
    MouseArea {
        anchors.fill: parent
        acceptedButtons: Qt.LeftButton
        onClicked: root.backgroundClicked()
    }

    // Sizes, turns and zooms move in the same time.
    component SizeAnimation: NumberAnimation {
        duration: Tavinoro.Units.longDuration
        easing.type: Easing.InOutCubic
    }

    readonly property real __padding: padding
    readonly property real __scale: scaleFactor
    readonly property bool __turned: rotationAngle % 180 !== 0
    readonly property real __boxWidth: Math.min(sourceWidth > 0 ? sourceWidth : image.implicitWidth,
                                                width - 2 * __padding)
    readonly property real __boxHeight: Math.min(sourceHeight > 0 ? sourceHeight : image.implicitHeight,
                                                 height - 2 * __padding)
}
