pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T2
import org.ovo.yitemmodels
import org.ovo.tavinoro as Tavinoro

// Indentation, branch lines and expander of one row of a flattened tree.
RowLayout {
    id: root

    required property T2.ItemDelegate parentDelegate
    required property YDescendantsProxyModel model
    required property int index
    required property int yDescendantLevel
    // One flag per column: whether that column's line runs on to the next row.
    required property var yDescendantHasSiblings
    required property bool yDescendantExpandable
    required property bool yDescendantExpanded
    // The expander icon's colour under the pointer; the theme's highlight while unset.
    property color decorationHighlightColor

    // Inside a layout in the row's content, span the whole row so the lines meet.
    Layout.topMargin: -parentDelegate.topPadding
    Layout.bottomMargin: -parentDelegate.bottomPadding

    Repeater {
        model: root.yDescendantLevel - 1

        Item {
            required property int index

            Layout.preferredWidth: root.__expanderWidth
            Layout.fillHeight: true

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 1
                height: parent.height
                color: root.__lineColor
                opacity: 0.5
                visible: !!root.yDescendantHasSiblings[parent.index]
            }
        }
    }

    T2.Button {
        id: expander

        Layout.preferredWidth: root.__expanderWidth
        Layout.fillHeight: true
        enabled: root.yDescendantExpandable
        onClicked: root.model.toggleChildren(root.parentDelegate["index"]) // qmllint disable type

        // The icon is centred; the lines stop at its edges, or meet in the middle without it.
        contentItem: Item {
            implicitWidth: Tavinoro.Units.gridUnit

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                width: 1
                height: (parent.height - root.__iconGap) / 2
                color: root.__lineColor
                opacity: 0.5
            }

            Tavinoro.Icon {
                anchors.centerIn: parent
                width: Tavinoro.Units.iconSizes.small
                height: width
                isMask: true
                visible: root.yDescendantExpandable
                source: root.yDescendantExpanded ? "go-down-symbolic"
                      : root.__rightToLeft ? "go-previous-symbolic" : "go-next-symbolic"
                color: !root.__expanderHovered ? root.__lineColor
                     : root.decorationHighlightColor.valid ? root.decorationHighlightColor
                     : root.Tavinoro.Theme.highlightColor

                Behavior on color {
                    ColorAnimation {
                        duration: Tavinoro.Units.shortDuration
                        easing.type: Easing.InOutQuad
                    }
                }
            }

            Rectangle {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.bottom: parent.bottom
                width: 1
                height: (parent.height - root.__iconGap) / 2
                color: root.__lineColor
                opacity: 0.5
                visible: !!root.yDescendantHasSiblings[root.yDescendantLevel - 1]
            }

            // Anchored, so that it points to the row's content when the layout is mirrored.
            Rectangle {
                anchors.left: parent.horizontalCenter
                anchors.leftMargin: root.__iconGap / 2
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                height: 1
                color: root.__lineColor
                opacity: 0.5
            }
        }
    }

    // Columns take the expander's width from where the expander does, not from the layout's
    // result, so that one pass lays the row out.
    readonly property real __expanderWidth: Tavinoro.Units.gridUnit
    // One theme lookup for every line of the row.
    readonly property color __lineColor: Tavinoro.Theme.textColor
    readonly property real __iconGap: yDescendantExpandable ? Tavinoro.Units.iconSizes.small : 0
    readonly property bool __expanderHovered: expander.hovered
    readonly property bool __rightToLeft: Qt.application.layoutDirection === Qt.RightToLeft // qmllint disable type
}
