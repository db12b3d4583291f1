import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates

// Joined buttons, one per action, rounded at the outer ends. Each reflects and triggers its
// own action; they are not exclusive.
RowLayout {
    id: root

    property list<T.Action> actions

    spacing: Math.round(Tavinoro.Units.smallSpacing / 2)

    Repeater {
        model: root.actions

        // The 6.4 linter reports the document's ids as unqualified inside a component.
        // qmllint disable unqualified
        delegate: QQC2.AbstractButton {
            id: button

            required property int index
            required property T.Action modelData
            readonly property bool highlightBackground: pressed || checked
            readonly property bool highlightBorder: (enabled && pressed) || checked || visualFocus || hovered

            // A plain action has no display hint: text beside icon.
            readonly property bool __iconOnly: modelData instanceof Tavinoro.Action
                && (modelData.displayHint & Tavinoro.DisplayHint.IconOnly) !== 0
            readonly property real __leftRadius: index === 0 ? Tavinoro.Units.mediumSpacing : 0
            readonly property real __rightRadius: index === root.actions.length - 1 ? Tavinoro.Units.mediumSpacing : 0

            implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                    implicitContentWidth + leftPadding + rightPadding)
            implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                     implicitContentHeight + topPadding + bottomPadding)

            action: modelData
            display: __iconOnly ? T.AbstractButton.IconOnly : T.AbstractButton.TextBesideIcon
            padding: Tavinoro.Units.mediumSpacing
            focus: index === 0
            icon.width: Tavinoro.Units.iconSizes.smallMedium
            icon.height: Tavinoro.Units.iconSizes.smallMedium

            Layout.fillHeight: true
            // Never narrower than square.
            Layout.minimumWidth: height

            contentItem: Delegates.DefaultContentItem {
                itemDelegate: button
                iconItem.Layout.fillWidth: button.__iconOnly || !(button.modelData instanceof Tavinoro.Action)
                labelItem.horizontalAlignment: Text.AlignHCenter
            }

            background: Tavinoro.ShadowedRectangle {
                corners.topLeftRadius: button.__leftRadius
                corners.bottomLeftRadius: button.__leftRadius
                corners.topRightRadius: button.__rightRadius
                corners.bottomRightRadius: button.__rightRadius
                color: button.highlightBackground ? Tavinoro.Theme.alternateBackgroundColor : Tavinoro.Theme.backgroundColor
                border.width: 1
                border.color: button.highlightBorder
                    ? Tavinoro.Theme.focusColor
                    : Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor, Tavinoro.Theme.textColor,
                                                              Tavinoro.Theme.frameContrast)

                Behavior on color {
                    enabled: button.highlightBackground
                    ColorAnimation {
                        duration: Tavinoro.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
                Behavior on border.color {
                    enabled: button.highlightBorder
                    ColorAnimation {
                        duration: Tavinoro.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }

                // One pixel lower and behind: a dark line under the button, gone while pressed.
                Tavinoro.ShadowedRectangle {
                    z: -1
                    anchors.top: parent.top
                    anchors.topMargin: 1
                    anchors.left: parent.left
                    anchors.right: parent.right
                    height: button.height
                    corners.topLeftRadius: button.__leftRadius
                    corners.bottomLeftRadius: button.__leftRadius
                    corners.topRightRadius: button.__rightRadius
                    corners.bottomRightRadius: button.__rightRadius
                    color: Qt.rgba(0, 0, 0, 0.1)
                    opacity: button.pressed ? 0 : 1
                    visible: button.enabled
                }
            }
        }
        // qmllint enable unqualified
    }
}
