import QtQuick
import QtQuick.Controls as QQC2
import Qt.labs.qmlmodels
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components as TavinoroComponents

// An album of images and videos shown full-window, one page per entry, with zoom, rotation,
// caption and "Save as" actions and previous and next buttons.
AbstractMaximizeComponent {
    id: root

    // Any model a ListView takes, whose entries have the roles of AlbumModelItem.
    property var model
    // Made current each time the album is about to show; negative leaves the current entry.
    property int initialIndex: -1
    property bool showCaption: true
    // Set by the caption action; applies to every page.
    property bool hideCaption: false
    // No effect.
    property bool autoLoad: true
    property bool autoPlay: true
    // Each replaces the video pages' own while set.
    property DownloadAction downloadAction: null
    property Tavinoro.Action playAction: null
    property Tavinoro.Action pauseAction: null
    readonly property alias currentItem: view.currentItem
    property alias currentIndex: view.currentIndex

    // The current page reported a right click on its media.
    signal itemRightClicked()
    // "Save as": the application saves the current entry.
    signal saveItem()

    actions: [
        Tavinoro.Action {
            text: i18nd("vel-mora6", "Zoom in") // qmllint disable unqualified
            icon.name: "zoom-in"
            onTriggered: root.__zoom(0.25)
        },
        Tavinoro.Action {
            text: i18nd("vel-mora6", "Zoom out") // qmllint disable unqualified
            icon.name: "zoom-out"
            onTriggered: root.__zoom(-0.25)
        },
        Tavinoro.Action {
            text: i18nd("vel-mora6", "Rotate left") // qmllint disable unqualified
            icon.name: "object-rotate-left"
            visible: root.__currentImage !== null
            onTriggered: root.__currentImage.rotationAngle -= 90
        },
        Tavinoro.Action {
            text: i18nd("vel-mora6", "Rotate right") // qmllint disable unqualified
            icon.name: "object-rotate-right"
            visible: root.__currentImage !== null
            onTriggered: root.__currentImage.rotationAngle += 90
        },
        Tavinoro.Action {
            text: root.hideCaption ? i18ndc("vel-mora6", "@action:intoolbar", "Show caption") // qmllint disable unqualified
                                   : i18ndc("vel-mora6", "@action:intoolbar", "Hide caption") // qmllint disable unqualified
            icon.name: "add-subtitle"
            visible: root.showCaption && root.__caption !== ""
            onTriggered: root.hideCaption = !root.hideCaption
        },
        Tavinoro.Action {
            text: i18nd("vel-mora6", "Save as") // qmllint disable unqualified
            icon.name: "document-save"
            onTriggered: root.saveItem()
        }
    ]

    content: Item {
        ListView {
            id: view

            anchors.fill: parent
            orientation: ListView.Horizontal
            clip: true
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            highlightMoveDuration: 0
            focus: true
            keyNavigationEnabled: true
            keyNavigationWraps: false
            // Mouse users page with the buttons and keys: a drag may be meant for the image.
            interactive: !viewHover.hovered && count > 1
            // Without a size every page would fit in the view, and it would make them all.
            model: width > 0 ? root.model : null

            // The 6.4 linter reports every id of the document as unqualified inside a delegate.
            // qmllint disable unqualified
            delegate: DelegateChooser {
                role: "type"

                DelegateChoice {
                    roleValue: AlbumModelItem.Video

                    VideoMaximizeDelegate {
                        id: videoPage

                        width: ListView.view.width
                        height: ListView.view.height
                        autoPlay: root.autoPlay
                        onItemRightClicked: root.itemRightClicked()
                        onBackgroundClicked: root.close()

                        Binding {
                            target: videoPage
                            property: "downloadAction"
                            value: root.downloadAction
                            when: root.downloadAction !== null
                        }
                        Binding {
                            target: videoPage
                            property: "playAction"
                            value: root.playAction
                            when: root.playAction !== null
                        }
                        Binding {
                            target: videoPage
                            property: "pauseAction"
                            value: root.pauseAction
                            when: root.pauseAction !== null
                        }
                    }
                }

                // Any other entry is tried as an image.
                DelegateChoice {
                    ImageMaximizeDelegate {
                        width: ListView.view.width
                        height: ListView.view.height
                        onItemRightClicked: root.itemRightClicked()
                        onBackgroundClicked: root.close()
                    }
                }
            }
            // qmllint enable unqualified
        }

        HoverHandler {
            id: viewHover

            acceptedDevices: PointerDevice.Mouse
        }

        TavinoroComponents.FloatingButton {
            anchors.left: parent.left
            anchors.leftMargin: Tavinoro.Units.largeSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: Tavinoro.Units.gridUnit * 2
            height: width
            // Right to left, the previous entry lies to the right.
            icon.name: mirrored ? "arrow-right" : "arrow-left"
            Accessible.name: i18nd("vel-mora6", "Previous image") // qmllint disable unqualified
            visible: !Tavinoro.Settings.isMobile && view.currentIndex > 0
            Keys.forwardTo: [view]
            onClicked: root.__step(-1)
        }

        TavinoroComponents.FloatingButton {
            anchors.right: parent.right
            anchors.rightMargin: Tavinoro.Units.largeSpacing
            anchors.verticalCenter: parent.verticalCenter
            width: Tavinoro.Units.gridUnit * 2
            height: width
            icon.name: mirrored ? "arrow-left" : "arrow-right"
            Accessible.name: i18nd("vel-mora6", "Next image") // qmllint disable unqualified
            visible: !Tavinoro.Settings.isMobile && view.currentIndex < view.count - 1
            Keys.forwardTo: [view]
            onClicked: root.__step(1)
        }
    }

    footer: QQC2.Control {
        visible: root.showCaption && root.__caption !== "" && !root.hideCaption
        topPadding: 0
        leftPadding: root.__safeLeft
        rightPadding: root.__safeRight
        bottomPadding: root.__safeBottom

        background: Rectangle {
            color: Tavinoro.Theme.alternateBackgroundColor

            Tavinoro.Separator {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.top
            }
        }

        contentItem: QQC2.ScrollView { // qmllint disable deferred-property-id
            contentWidth: captionLabel.width - captionLabel.padding * 2
            QQC2.ScrollBar.vertical.policy: QQC2.ScrollBar.AlwaysOn
            QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AsNeeded

            Flickable {
                width: root.width
                height: parent.height
                contentWidth: captionLabel.width
                contentHeight: captionLabel.height - captionLabel.padding * 2 + Tavinoro.Units.largeSpacing

                Tavinoro.SelectableLabel {
                    id: captionLabel

                    width: root.width - padding * 2
                    padding: Tavinoro.Units.largeSpacing
                    // Captions come from other people: never rendered as markup.
                    textFormat: TextEdit.PlainText
                    wrapMode: Text.WordWrap
                    text: root.__caption
                }
            }
        }
    }

    onAboutToShow: {
        if (initialIndex >= 0)
            view.currentIndex = initialIndex
    }

    readonly property ImageMaximizeDelegate __currentImage: view.currentItem as ImageMaximizeDelegate
    readonly property VideoMaximizeDelegate __currentVideo: view.currentItem as VideoMaximizeDelegate
    readonly property string __caption: __currentImage ? __currentImage.caption
                                                       : __currentVideo ? __currentVideo.caption : ""

    function __zoom(step: real) {
        if (__currentImage)
            __currentImage.scaleFactor = __zoomed(__currentImage.__scale, step)
        else if (__currentVideo)
            __currentVideo.scaleFactor = __zoomed(__currentVideo.__scale, step)
    }

    function __zoomed(scale: real, step: real): real {
        return step > 0 ? Math.min(scale + step, 3) : Math.max(scale + step, 0.25)
    }

    // The buttons, unlike keys and swipes, pause the page they leave and may play the next.
    function __step(delta: int) {
        if (__currentImage)
            __currentImage.pause()
        else if (__currentVideo)
            __currentVideo.pause()
        view.currentIndex += delta
        const next = __currentVideo
        if (autoPlay && next && next.playAction)
            next.playAction.trigger()
    }
}
