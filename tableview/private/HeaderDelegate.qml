import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// A header cell: the column's title with an optional leading item and the sort arrow; a
// draggable column is reordered by dropping its cell onto another draggable one.
T.Control {
    id: control

    required property int index
    required property var headerComponent
    // The table whose column list the cell reorders.
    required property AbstractTable __table
    property bool sortEnabled: false
    property int sortOrder: Qt.AscendingOrder
    property Component sortIndicator: Component {
        Tavinoro.Icon {
            id: arrow

            source: "arrow-up-symbolic"
            implicitWidth: Tavinoro.Units.iconSizes.small
            implicitHeight: Tavinoro.Units.iconSizes.small

            states: State {
                when: control.sortEnabled && control.sortOrder === Qt.DescendingOrder // qmllint disable unqualified
                PropertyChanges {
                    target: arrow
                    rotation: 180
                }
            }
            transitions: Transition {
                RotationAnimation {
                    duration: Tavinoro.Units.longDuration
                    direction: RotationAnimation.Counterclockwise
                }
            }
        }
    }

    signal clicked()
    signal doubleClicked()

    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                            implicitContentWidth + leftPadding + rightPadding)
    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                             implicitContentHeight + topPadding + bottomPadding)
    padding: Tavinoro.Units.smallSpacing
    z: Drag.active ? 2 : 0
    Accessible.role: Accessible.ColumnHeader
    Accessible.name: headerComponent ? headerComponent.title : ""

    Drag.active: dragHandler.active && control.__draggable
    Drag.hotSpot.x: width / 2
    Drag.hotSpot.y: height / 2

    background: Rectangle {
        color: !control.enabled ? "transparent"
             : control.hovered && !Tavinoro.Settings.isMobile ? Qt.alpha(Tavinoro.Theme.hoverColor, 0.3)
             : Tavinoro.Theme.backgroundColor
        border.width: 1
        border.color: control.__draggedOver ? Tavinoro.Theme.highlightColor : "transparent"

        Tavinoro.Separator {
            anchors.right: parent.right
            width: 1
            height: parent.height
            visible: !control.__draggedOver && !control.Drag.active
        }
        Tavinoro.Separator {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 1
            visible: !control.__draggedOver && !control.Drag.active
        }
    }

    contentItem: RowLayout {
        spacing: control.spacing

        Loader {
            Layout.alignment: Qt.AlignVCenter
            visible: sourceComponent !== null
            sourceComponent: control.headerComponent ? control.headerComponent.leading : null
        }
        Loader {
            readonly property string modelData: control.headerComponent ? control.headerComponent.title : ""
            readonly property int index: control.index
            readonly property bool __selected: false
            readonly property color __selectedTextColor: "transparent"

            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignVCenter
            // The arrow takes the place of the title's trailing padding: the title is cut only
            // where the two do not fit side by side. The margin is the right one also in a
            // mirrored layout, which turns it to the left, where the arrow then is.
            Layout.rightMargin: !control.sortEnabled ? 0
                                : control.mirrored ? -((item as Text)?.leftPadding ?? 0) : -((item as Text)?.rightPadding ?? 0)
            sourceComponent: control.headerComponent ? control.headerComponent.headerDelegate : null
        }
        Loader {
            Layout.alignment: Qt.AlignVCenter
            visible: control.sortEnabled
            sourceComponent: control.sortEnabled ? control.sortIndicator : null
        }
    }

    // Over the content rectangle, like the content; not the content item itself, so that the
    // cell's look can follow it.
    DropArea {
        id: dropArea

        x: control.leftPadding
        y: control.topPadding
        width: control.availableWidth
        height: control.availableHeight

        onDropped: drop => control.__takeDrop(drop.source)

        TapHandler {
            onTapped: control.clicked()
            onDoubleTapped: control.doubleClicked()
        }

        DragHandler {
            id: dragHandler

            target: control
            yAxis.enabled: false
            enabled: control.__draggable
            cursorShape: Qt.DragMoveCursor

            onActiveChanged: {
                if (active) {
                    control.__startX = control.x
                } else {
                    control.Drag.drop()
                    control.x = control.__startX
                    control.__startX = -1
                }
            }
        }
    }

    readonly property bool __draggable: !!headerComponent && headerComponent.draggable
    readonly property bool __draggedOver: enabled && __draggable && dropArea.containsDrag
                                          && __indexOf(dropArea.drag.source) !== index
    property real __startX: -1

    // The index of a dragged header cell, -1 for anything else.
    function __indexOf(source: var): int {
        return source && typeof source.index === "number" ? source.index : -1
    }

    function __takeDrop(source: var) {
        if (!__table)
            return
        const columns = __table.__columnModel
        const from = __indexOf(source)
        if (!__draggable || from < 0 || index < 0 || from === index || from >= columns.count)
            return
        // Only a draggable cell of this table's own header moves a column.
        if (columns.get(from).headerComponent !== source.headerComponent || !source.__draggable)
            return
        columns.move(from, index, 1)
    }
}
