import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtMultimedia
import org.ovo.tavinoro as Tavinoro

// One video of an album: centred at its size, shrunk to fit the page, with playback controls
// while the pointer is over it, and a download button and progress until it is available.
Item {
    id: root

    // "" while the video is not available yet.
    required property string source
    // Shown while the source is "".
    required property string tempSource
    // In pixels; 0 or less takes the size from the media's metadata.
    required property real sourceWidth
    required property real sourceHeight
    required property string caption
    readonly property int type: AlbumModelItem.Video
    // No effect.
    property bool autoLoad: false
    // Plays once the source becomes available while this is its view's current page.
    property bool autoPlay: false
    property DownloadAction downloadAction: DownloadAction {
        onTriggered: root.play()
    }
    property Tavinoro.Action playAction: Tavinoro.Action {
        onTriggered: root.play()
    }
    property Tavinoro.Action pauseAction: Tavinoro.Action {
        onTriggered: root.pause()
    }
    readonly property alias playbackState: video.playbackState
    property var padding: Tavinoro.Units.largeSpacing
    property var scaleFactor: 1

    signal backgroundClicked()
    signal itemRightClicked()

    function play() {
        video.play()
    }

    function pause() {
        video.pause()
    }

    function formatTimer(time) {
        return time < 10 ? "0" + time : time
    }

    function getTimeString(timeMilliseconds: real): string {
        const hours = Math.floor(timeMilliseconds / 3600000)
        const minutes = Math.floor((timeMilliseconds % 3600000) / 60000)
        const seconds = Math.floor((timeMilliseconds % 60000) / 1000)
        return formatTimer(hours) + ":" + formatTimer(minutes) + ":" + formatTimer(seconds)
    }

    clip: true

    TapHandler {
        acceptedButtons: Qt.LeftButton
        onTapped: root.backgroundClicked()
    }

    Video {
        id: video

        anchors.centerIn: parent
        width: root.__boxWidth
        height: root.__boxHeight
        clip: true
        source: root.source

        onSourceChanged: {
            if (root.source !== "" && root.autoPlay && root.ListView.isCurrentItem && root.playAction)
                root.playAction.trigger()
        }
        Component.onDestruction: video.stop()

        Behavior on width { SizeAnimation {} }
        Behavior on height { SizeAnimation {} }

        transform: Scale {
            origin.x: video.width / 2
            origin.y: video.height / 2
            xScale: root.__scale
            yScale: root.__scale

            Behavior on xScale { SizeAnimation {} }
            Behavior on yScale { SizeAnimation {} }
        }

        HoverHandler {
            id: videoHover

            onHoveredChanged: {
                if (!hovered)
                    controlsTimer.restart()
            }
        }

        TapHandler {
            acceptedButtons: Qt.RightButton
            onTapped: root.itemRightClicked()
        }

        Image {
            id: tempImage

            anchors.centerIn: parent
            // Without a size the box is the temporary image's, shrunk to fit the page: so is the image.
            width: root.sourceWidth > 0 || root.__resolution.width > 0 ? root.sourceWidth
                                                                       : Math.min(implicitWidth, video.width)
            height: root.sourceHeight > 0 || root.__resolution.height > 0 ? root.sourceHeight
                                                                          : Math.min(implicitHeight, video.height)
            fillMode: Image.PreserveAspectFit
            source: root.tempSource
            visible: status === Image.Ready && root.source === ""
        }

        QQC2.ProgressBar {
            anchors.centerIn: parent
            width: video.width * 0.8
            from: 0
            to: 100
            value: root.downloadAction ? root.downloadAction.progress : 0
            visible: root.downloadAction !== null && root.downloadAction.started && !root.downloadAction.completed
        }

        QQC2.Button {
            anchors.centerIn: parent
            display: QQC2.AbstractButton.IconOnly
            icon.width: Tavinoro.Units.iconSizes.large
            icon.height: Tavinoro.Units.iconSizes.large
            action: root.downloadAction
            visible: root.source === "" && root.downloadAction !== null && !root.downloadAction.started
        }

        QQC2.Control {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            visible: videoHover.hovered || popupHover.hovered || volumeSlider.hovered || controlsTimer.running
            padding: Tavinoro.Units.smallSpacing

            background: ControlsBackground {}

            contentItem: RowLayout { // qmllint disable deferred-property-id
                spacing: Tavinoro.Units.smallSpacing

                QQC2.ToolButton {
                    readonly property bool __playing: video.playbackState === MediaPlayer.PlayingState

                    display: QQC2.AbstractButton.IconOnly
                    icon.name: __playing ? "media-playback-pause" : "media-playback-start"
                    action: __playing ? root.pauseAction : root.playAction
                }

                // The linter cannot see through the Video item's aliases to its player.
                QQC2.Slider {
                    Layout.fillWidth: true
                    from: 0
                    to: video.duration // qmllint disable type
                    value: video.position // qmllint disable type
                    onMoved: video.seek(value)
                }

                QQC2.Label {
                    text: root.getTimeString(video.position) + "/" + root.getTimeString(video.duration) // qmllint disable type
                    textFormat: Text.PlainText
                }

                QQC2.ToolButton {
                    id: volumeButton

                    display: QQC2.AbstractButton.IconOnly
                    text: i18ndc("vel-mora6", "@action:button", "Volume") // qmllint disable unqualified
                    icon.name: video.volume <= 0 ? "player-volume-muted" : "player-volume"
                    QQC2.ToolTip.text: text
                    QQC2.ToolTip.visible: hovered
                    QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
                    QQC2.ToolTip.timeout: Tavinoro.Units.toolTipDelay
                    onClicked: root.__toggleMute()
                    onHoveredChanged: {
                        if (!hovered)
                            root.__restartTimers()
                    }

                    QQC2.Popup {
                        id: volumePopup

                        y: -height
                        width: volumeButton.width
                        padding: Tavinoro.Units.smallSpacing
                        focus: true
                        closePolicy: QQC2.Popup.NoAutoClose
                        visible: volumeButton.hovered || popupHover.hovered || volumeSlider.hovered || volumeTimer.running

                        background: ControlsBackground { // qmllint disable deferred-property-id
                            HoverHandler {
                                id: popupHover

                                onHoveredChanged: {
                                    if (!hovered)
                                        root.__restartTimers()
                                }
                            }
                        }

                        contentItem: Item { // qmllint disable deferred-property-id
                            implicitWidth: volumeSlider.implicitWidth
                            implicitHeight: volumeSlider.implicitHeight

                            QQC2.Slider {
                                id: volumeSlider

                                anchors.centerIn: parent
                                orientation: Qt.Vertical
                                implicitHeight: Tavinoro.Units.gridUnit * 7
                                padding: 0
                                from: 0
                                to: 1
                                value: video.volume
                                onMoved: {
                                    video.volume = value
                                    root.__restoreVolume = value
                                }
                                onHoveredChanged: {
                                    if (!hovered)
                                        root.__restartTimers()
                                }
                            }
                        }
                    }
                }
            }
        }
    }

    Timer {
        id: controlsTimer

        interval: 1000
    }

    Timer {
        id: volumeTimer

        interval: 500
    }

    component ControlsBackground: Tavinoro.ShadowedRectangle {
        radius: Tavinoro.Units.cornerRadius
        color: Tavinoro.Theme.backgroundColor
        opacity: 0.8
        border.width: 1
        border.color: Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor,
                                                              Tavinoro.Theme.textColor,
                                                              Tavinoro.Theme.frameContrast)
        shadow.xOffset: 0
        shadow.yOffset: 4
        shadow.size: 8
        shadow.color: Qt.rgba(0, 0, 0, 0.3)
    }

    // Follows the volume until the user first moves the slider, then keeps its last value.
    property real __restoreVolume: video.volume

    function __toggleMute() {
        if (video.volume > 0)
            video.volume = 0
        else
            video.volume = __restoreVolume > 0 ? __restoreVolume : 1
    }

    function __restartTimers() {
        controlsTimer.restart()
        volumeTimer.restart()
    }

    // Sizes, turns and zooms move in the same time.
    component SizeAnimation: NumberAnimation {
        duration: Tavinoro.Units.longDuration
        easing.type: Easing.InOutCubic
    }

    readonly property real __padding: padding
    readonly property real __scale: scaleFactor
    readonly property size __resolution: video.metaData.value(MediaMetaData.Resolution) ?? Qt.size(0, 0) // qmllint disable unqualified
    readonly property real __fallbackSize: Tavinoro.Units.gridUnit * 10
    // Without a given size or metadata (always so before a download) the box takes the size of
    // the temporary image, at least the fallback, so that the download button has room.
    readonly property real __boxWidth: Math.min(sourceWidth > 0 ? sourceWidth
                                                : __resolution.width > 0 ? __resolution.width
                                                : Math.max(tempImage.implicitWidth, __fallbackSize),
                                                width - 2 * __padding)
    readonly property real __boxHeight: Math.min(sourceHeight > 0 ? sourceHeight
                                                 : __resolution.height > 0 ? __resolution.height
                                                 : Math.max(tempImage.implicitHeight, __fallbackSize),
                                                 height - 2 * __padding)
}
