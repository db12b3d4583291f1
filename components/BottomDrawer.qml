import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.tavinoro.private.polyfill

// A drawer that slides in from the bottom of the window, with rounded top corners, a drag
// handle and an optional header above its content. Only open() opens it: a swipe from the
// edge does nothing until then; once open, it can be dragged down to close.
QQC2.Drawer {
    id: root

    default property alias drawerContentItem: drawerContent.contentItem
    // Hidden, with the stand-alone handle shown instead, while null or disabled.
    property alias headerContentItem: headerContent.contentItem

    // A handle, as the drag indicator of the header or of the bare drawer.
    component Handle: Rectangle {
        color: Tavinoro.Theme.textColor
        opacity: 0.5
        radius: height
        implicitWidth: Math.round(Tavinoro.Units.gridUnit * 2.5)
        implicitHeight: Math.round(Tavinoro.Units.gridUnit / 4)
        Layout.margins: Tavinoro.Units.mediumSpacing
        Layout.alignment: Qt.AlignHCenter
    }

    edge: Qt.BottomEdge
    width: __window ? __window.width : 0
    height: Math.min(contentItem.implicitHeight + topInset + topPadding + bottomInset + bottomPadding,
                     Math.round(__windowHeight * 0.8))

    // Not opened by a gesture before the application opens it.
    interactive: false
    onAboutToShow: interactive = true
    onClosed: interactive = false

    background: Tavinoro.ShadowedRectangle {
        corners.topLeftRadius: Tavinoro.Units.largeSpacing
        corners.topRightRadius: Tavinoro.Units.largeSpacing
        corners.bottomLeftRadius: 0
        corners.bottomRightRadius: 0
        shadow.size: Tavinoro.Units.gridUnit
        shadow.color: Qt.rgba(0, 0, 0, 0.5)
        shadow.xOffset: 0
        shadow.yOffset: 0
        color: Tavinoro.Theme.backgroundColor
    }

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        id: contentColumn

        // The bottom safe-area margin of the content column.
        readonly property real __bottomSafeArea: SafeArea.margins.bottom

        spacing: 0

        Tavinoro.ShadowedRectangle {
            id: headerBackground

            Layout.fillWidth: true
            implicitHeight: header.implicitHeight
            visible: root.__headerShown
            Tavinoro.Theme.colorSet: Tavinoro.Theme.Window
            color: Tavinoro.Theme.backgroundColor
            corners.topLeftRadius: 10
            corners.topRightRadius: 10

            ColumnLayout {
                id: header

                anchors.fill: parent
                spacing: 0
                clip: true

                Handle {
                    id: handle
                }

                QQC2.Control {
                    id: headerContent

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    topPadding: 0
                    leftPadding: Tavinoro.Units.mediumSpacing + handle.height
                    rightPadding: Tavinoro.Units.mediumSpacing + handle.height
                    bottomPadding: Tavinoro.Units.mediumSpacing + handle.height
                }
            }
        }

        Handle {
            visible: !root.__headerShown
            Layout.topMargin: Tavinoro.Units.largeSpacing
            Layout.bottomMargin: Tavinoro.Units.largeSpacing
        }

        Tavinoro.Separator {
            Layout.fillWidth: true
        }

        QQC2.Control {
            id: drawerContent

            Layout.fillWidth: true
            Layout.fillHeight: true
            leftPadding: 0
            rightPadding: 0
            topPadding: 0
            // Clear of system bars at the bottom of the screen.
            bottomPadding: contentColumn.__bottomSafeArea

            background: Rectangle {
                Tavinoro.Theme.inherit: false
                Tavinoro.Theme.colorSet: Tavinoro.Theme.View
                color: Tavinoro.Theme.backgroundColor
            }
        }
    }

    readonly property bool __headerShown: headerContentItem !== null && headerContentItem.enabled
    // The window that holds the drawer; outside an application window, the window of the
    // item it is shown in.
    readonly property var __window: QQC2.ApplicationWindow.window ?? (parent ? parent.Window.window : null)
    readonly property real __windowHeight: __window ? __window.height : 0
}
