import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// Options of which one is checked, with a marker that slides under it. `selectedIndex` is
// always the checked option's index, or -1 while none is; setting it checks that option
// without triggering its action (a click triggers it).
Item {
    id: root

    property list<T.Action> actions
    // Every option as wide as the widest; the selector then takes the width its layout offers.
    property bool consistentWidth: false
    property int selectedIndex: actions.length > 0 ? 0 : -1

    Layout.fillWidth: consistentWidth
    Layout.minimumWidth: row.implicitWidth
    // Outside a layout too the options get their room.
    implicitWidth: row.implicitWidth
    implicitHeight: row.implicitHeight

    onSelectedIndexChanged: __syncSelection()

    QQC2.ButtonGroup {
        id: group
        exclusive: true
    }

    Tavinoro.ShadowedRectangle {
        id: marker

        readonly property Item __option: group.checkedButton && group.checkedButton.checked ? group.checkedButton : null

        z: row.z - 1
        x: __option ? __option.x : 0
        y: row.y
        width: __option ? __option.width : 0
        height: row.implicitHeight
        visible: __option !== null
        radius: Tavinoro.Units.cornerRadius
        color: Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.8)
        border.width: 1
        border.color: Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.hoverColor, Tavinoro.Theme.backgroundColor, 0.5)
        shadow.size: 7
        shadow.yOffset: 3
        shadow.color: Qt.rgba(0, 0, 0, 0.15)

        Behavior on x {
            NumberAnimation {
                duration: Tavinoro.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
        Behavior on width {
            NumberAnimation {
                duration: Tavinoro.Units.longDuration
                easing.type: Easing.InOutCubic
            }
        }
    }

    RowLayout {
        id: row

        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right

        Repeater {
            id: repeater

            model: root.actions
            // A list assigned from JavaScript arrives one element at a time: look at the
            // options once the whole list is there.
            onCountChanged: Qt.callLater(root.__syncSelection) // qmllint disable type
            onItemAdded: ++root.__optionsVersion
            // The action goes before a successor can take it: two live options holding one
            // action would fight over its checked state.
            onItemRemoved: (index, item) => {
                (item as QQC2.ToolButton).action = null
                ++root.__optionsVersion
            }

            // The 6.4 linter reports the document's ids as unqualified inside a component.
            // qmllint disable unqualified
            delegate: QQC2.ToolButton {
                id: option

                required property T.Action modelData
                required property int index

                // The action reflects the option's checked state. A list assigned from
                // JavaScript can hand an option a null action for a moment.
                action: modelData
                // Read after the action, which hands the button its own checkable state; the
                // button passes it back on, so the action becomes checkable too.
                checkable: action !== null
                text: modelData ? modelData.text : ""
                icon.name: modelData ? modelData.icon.name : ""
                icon.width: Tavinoro.Units.iconSizes.sizeForLabels
                icon.height: Tavinoro.Units.iconSizes.sizeForLabels
                // A hidden option keeps its place in the group and its index.
                visible: !(modelData instanceof Tavinoro.Action) || modelData.visible
                QQC2.ButtonGroup.group: group

                Layout.fillWidth: true
                Layout.minimumWidth: root.consistentWidth ? root.__widestOption : implicitWidth
                Layout.preferredWidth: root.consistentWidth ? root.__widestOption : -1
                Layout.maximumWidth: root.consistentWidth ? root.__cellWidth : Number.POSITIVE_INFINITY
                Layout.minimumHeight: Tavinoro.Units.gridUnit * 2

                function __select() {
                    checked = true
                    root.selectedIndex = index
                }

                // The click has triggered the action; a change of selectedIndex does not.
                onClicked: __select()
                Component.onCompleted: {
                    if (index === root.selectedIndex)
                        checked = true
                }
                // The application's action keeps its state; the group forgets the option.
                Component.onDestruction: {
                    action = null
                    checked = false
                }

                background: Rectangle {
                    radius: Tavinoro.Units.cornerRadius
                    color: Tavinoro.Theme.textColor
                    opacity: Tavinoro.Settings.hasTransientTouchInput ? 0 : (option.hovered ? 0.1 : 0)

                    Behavior on opacity {
                        NumberAnimation {
                            duration: Tavinoro.Units.shortDuration
                            easing.type: Easing.InOutCubic
                        }
                    }
                }

                contentItem: RowLayout {
                    // The two spacers share the free width: icon and label sit in the middle.
                    Item {
                        Layout.fillWidth: true
                        Layout.leftMargin: option.icon.name !== "" ? Tavinoro.Units.smallSpacing : Tavinoro.Units.largeSpacing
                    }

                    Tavinoro.Icon {
                        implicitWidth: option.icon.width
                        implicitHeight: option.icon.height
                        source: option.icon.name
                        visible: option.icon.name !== ""
                        color: option.checked ? Tavinoro.Theme.hoverColor : Tavinoro.Theme.textColor

                        Behavior on color {
                            ColorAnimation {
                                duration: Tavinoro.Units.longDuration
                                easing.type: Easing.InOutCubic
                            }
                        }
                    }

                    QQC2.Label {
                        Layout.alignment: Qt.AlignVCenter
                        text: option.text
                        color: Tavinoro.Theme.textColor
                        font.weight: option.checked ? Font.Bold : Font.Normal
                        Accessible.ignored: true

                        Behavior on font.weight {
                            NumberAnimation {
                                duration: Tavinoro.Units.longDuration
                                easing.type: Easing.InOutCubic
                            }
                        }
                    }

                    Item {
                        Layout.fillWidth: true
                        Layout.rightMargin: Tavinoro.Units.largeSpacing
                    }
                }
            }
            // qmllint enable unqualified
        }
    }

    // Changes with every option made or destroyed, so that bindings over the options follow.
    property int __optionsVersion: 0
    // Qt 6.4 layouts have no uniform cells. Every option gets the widest option's width as
    // minimum and preferred width, and as maximum its share of the row, so that the layout's
    // rounding cannot make one a pixel wider than another.
    readonly property var __optionWidths: {
        if (!consistentWidth || __optionsVersion < 0)
            return { widest: 0, visible: 0 }
        let widest = 0
        let visible = 0
        for (let i = 0; i < repeater.count; ++i) {
            const option = repeater.itemAt(i)
            if (option && option.visible) {
                widest = Math.max(widest, option.implicitWidth)
                ++visible
            }
        }
        return { widest: widest, visible: visible }
    }
    readonly property real __widestOption: __optionWidths.widest
    readonly property real __cellWidth: __optionWidths.visible > 0
        ? Math.max(__widestOption, Math.floor((row.width - row.spacing * (__optionWidths.visible - 1)) / __optionWidths.visible))
        : 0

    // Keeps selectedIndex naming the checked option: a valid index checks its option, -1
    // unchecks every option, and an index outside the options goes back to the checked one.
    function __syncSelection() {
        const count = repeater.count
        // While a new list of options is being made; the change of count comes back here.
        if (count !== actions.length)
            return
        if (selectedIndex >= 0 && selectedIndex < count) {
            const option = repeater.itemAt(selectedIndex)
            if (option && !option.checked)
                option.__select()
            return
        }
        if (selectedIndex === -1) {
            if (group.checkedButton)
                group.checkedButton.checked = false
            return
        }
        const checked = group.checkedButton
        let index = count > 0 ? 0 : -1
        for (let i = 0; checked && i < count; ++i) {
            if (repeater.itemAt(i) === checked)
                index = i
        }
        selectedIndex = index
    }
}
