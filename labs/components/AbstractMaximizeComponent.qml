import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.tavinoro.private.polyfill

// A modal popup over the whole window: a title bar (leading item, title, subtitle, actions and
// a close button), the content under it and an optional footer at the bottom.
QQC2.Popup {
    id: root

    property alias title: titleLabel.text
    property string subtitle
    // Shown as icon-only buttons in the title bar.
    property alias actions: toolBar.actions
    // Each is placed in its area at full size; setting null leaves the area as it is.
    property Item content
    property Item leading
    property Item footer

    parent: {
        const window = applicationWindow() // qmllint disable unqualified
        return window ? window.overlay : null
    }
    width: parent ? parent.width : 0
    height: parent ? parent.height : 0

    modal: true
    // Escape reaches only a popup with the focus, and the album's view takes keys.
    focus: true
    closePolicy: QQC2.Popup.CloseOnEscape
    padding: 0
    Tavinoro.OverlayZStacking.layer: Tavinoro.OverlayZStacking.FullScreen
    z: Tavinoro.OverlayZStacking.z

    QQC2.Overlay.modal: Rectangle {
        color: Qt.rgba(0, 0, 0, 0.5)
    }

    background: Item {}

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: 0

        QQC2.Control {
            Layout.fillWidth: true
            // The styles give a plain control no padding: without some, the title would touch
            // the window's edge.
            padding: Tavinoro.Units.smallSpacing
            topPadding: root.__safeTop + padding
            leftPadding: root.__safeLeft + padding
            rightPadding: root.__safeRight + padding

            background: Rectangle {
                color: Tavinoro.Theme.alternateBackgroundColor

                Tavinoro.Separator {
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.bottom: parent.bottom
                }
            }

            contentItem: RowLayout { // qmllint disable deferred-property-id
                spacing: Tavinoro.Units.largeSpacing

                Item {
                    id: leadingHolder

                    Layout.preferredWidth: root.leading ? root.leading.implicitWidth : 0
                    Layout.preferredHeight: root.leading ? root.leading.implicitHeight : 0
                    visible: root.leading !== null
                }

                ColumnLayout {
                    Layout.fillWidth: true
                    // The labels' limits are theirs: the column takes the room the actions leave.
                    Layout.maximumWidth: Infinity
                    spacing: Tavinoro.Units.smallSpacing

                    QQC2.Label {
                        id: titleLabel

                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth + Tavinoro.Units.largeSpacing
                        font.bold: true
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                    }

                    QQC2.Label {
                        Layout.fillWidth: true
                        Layout.maximumWidth: implicitWidth + Tavinoro.Units.largeSpacing
                        visible: text !== ""
                        text: root.subtitle
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        color: Tavinoro.Theme.disabledTextColor
                    }
                }

                Tavinoro.ActionToolBar {
                    id: toolBar

                    Layout.fillWidth: true
                    Layout.maximumWidth: implicitWidth
                    alignment: Qt.AlignRight
                    display: QQC2.AbstractButton.IconOnly
                }

                QQC2.ToolButton {
                    Layout.preferredWidth: Tavinoro.Units.gridUnit * 2
                    Layout.preferredHeight: Tavinoro.Units.gridUnit * 2
                    display: QQC2.AbstractButton.IconOnly
                    action: QQC2.Action {
                        text: i18nd("vel-mora6", "Close") // qmllint disable unqualified
                        icon.name: "dialog-close"
                        onTriggered: root.close()
                    }
                    QQC2.ToolTip.text: text
                    QQC2.ToolTip.visible: hovered
                    QQC2.ToolTip.delay: Tavinoro.Units.toolTipDelay
                }
            }
        }

        Item {
            id: contentHolder

            Layout.fillWidth: true
            Layout.fillHeight: true
        }

        Item {
            id: footerHolder

            Layout.fillWidth: true
            // A footer that hides itself gives its room back to the content.
            Layout.preferredHeight: root.footer && root.footer.visible
                                    ? Math.min(root.footer.implicitHeight, Tavinoro.Units.gridUnit * 12) : 0
            visible: root.footer !== null && !root.__captionHidden(root)
        }
    }

    // The safe area of the window the popup covers.
    readonly property real __safeTop: parent ? parent.SafeArea.margins.top : 0
    readonly property real __safeLeft: parent ? parent.SafeArea.margins.left : 0
    readonly property real __safeRight: parent ? parent.SafeArea.margins.right : 0
    readonly property real __safeBottom: parent ? parent.SafeArea.margins.bottom : 0
    // Only subtypes that declare hideCaption have one: a plain popup always shows its footer.
    function __captionHidden(popup) {
        return popup.hideCaption === true
    }

    // A new item takes the place of the one before, which leaves the area.
    function __place(item: Item, holder: Item) {
        if (!item)
            return
        for (let i = holder.children.length - 1; i >= 0; --i) {
            const shown = holder.children[i]
            if (shown !== item) {
                shown.anchors.fill = undefined
                shown.parent = null
            }
        }
        item.parent = holder
        item.anchors.fill = holder
    }

    onLeadingChanged: __place(leading, leadingHolder)
    onContentChanged: __place(content, contentHolder)
    onFooterChanged: __place(footer, footerHolder)
}
