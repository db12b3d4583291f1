import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// A text field for search terms. With autoAccept it emits accepted() as the text changes,
// after a pause in typing when delaySearch is set; otherwise only on Return or Enter.
QQC2.TextField {
    id: root

    property bool delaySearch: false
    property bool autoAccept: true

    // The pause of a delayed search; tests shorten it.
    property int __delay: 2500
    readonly property int __iconSize: Tavinoro.Units.iconSizes.sizeForLabels
    readonly property real __startSpace: __iconSize + Tavinoro.Units.smallSpacing * 2
    readonly property real __endSpace: __clearButton.visible ? __clearButton.width + Tavinoro.Units.smallSpacing
                                                             : Tavinoro.Units.smallSpacing * 2
    readonly property bool __mirrored: LayoutMirroring.enabled
    property alias __clearButton: clearButton

    placeholderText: qsTr("Search…")
    leftPadding: __mirrored ? __endSpace : __startSpace
    rightPadding: __mirrored ? __startSpace : __endSpace
    inputMethodHints: Qt.ImhNoPredictiveText
    // Set, not implied by the text, so that the text starts beside the icon when mirrored.
    horizontalAlignment: TextInput.AlignLeft

    onTextChanged: {
        if (!autoAccept)
            return;
        if (delaySearch)
            delayTimer.restart();
        else
            accepted();
    }
    onAccepted: delayTimer.stop()

    Timer {
        id: delayTimer
        interval: root.__delay
        onTriggered: root.accepted()
    }

    Tavinoro.Icon {
        anchors.left: parent.left
        anchors.leftMargin: Tavinoro.Units.smallSpacing
        anchors.verticalCenter: parent.verticalCenter
        width: root.__iconSize
        height: root.__iconSize
        source: "edit-find-symbolic"
        color: root.placeholderTextColor
        isMask: true
    }

    QQC2.ToolButton {
        id: clearButton

        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        height: Math.min(implicitHeight, root.height)
        width: height
        visible: root.length > 0 && !root.readOnly
        focusPolicy: Qt.NoFocus
        display: QQC2.AbstractButton.IconOnly
        text: qsTr("Clear search")
        icon.name: Tavinoro.IconNames.forControls(root.__mirrored ? "edit-clear-locationbar-ltr" : "edit-clear-locationbar-rtl")
        icon.width: root.__iconSize
        icon.height: root.__iconSize
        onClicked: {
            root.clear();
            // A cleared search applies at once, not after the pause.
            if (root.autoAccept && root.delaySearch) {
                delayTimer.stop();
                root.accepted();
            }
            root.forceActiveFocus();
        }
    }
}
