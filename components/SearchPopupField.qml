import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl

// A search field that, once it has keyboard focus, lifts itself into a popup growing down
// from the field (or up, where the window has no room below) and shows the results declared
// inside it under the field.
//
// Deprecated: new code opens the framework's search dialog from a plain Tavinoro.SearchField.
QQC2.Control {
    id: root

    // The results view, for example a list view; it scrolls in the popup.
    default property alias popupContentItem: scrollView.contentItem
    // These follow the field in searchField, the one made by default or the application's.
    property alias text: fieldProxy.text
    property alias delaySearch: fieldProxy.delaySearch
    property alias autoAccept: fieldProxy.autoAccept
    property alias fieldFocus: fieldProxy.fieldFocus
    // No effect; kept for existing applications.
    property bool spaceAvailableLeft: true
    property bool spaceAvailableRight: true
    property alias popup: popup
    property Tavinoro.SearchField searchField: Tavinoro.SearchField {}

    // The user asked for a search: see __searchFieldWasAccepted().
    signal accepted()

    padding: 0
    topPadding: undefined
    bottomPadding: undefined
    leftPadding: undefined
    rightPadding: undefined
    verticalPadding: undefined
    horizontalPadding: undefined
    focusPolicy: Qt.NoFocus
    activeFocusOnTab: true

    onActiveFocusChanged: {
        if (activeFocus && searchField)
            searchField.forceActiveFocus()
    }
    onVisibleChanged: {
        if (!visible)
            popup.close()
    }
    onSearchFieldChanged: {
        // Asked first: moving a focused field may take its focus.
        __openPopupIfSearchFieldHasActiveFocus()
        __takeField()
    }
    Component.onCompleted: __takeField()

    function __handoverChild(child: Item, oldParent: Item, newParent: Item) {
        child.parent = newParent
    }

    // Never opens or moves the field inside the focus change itself.
    function __openPopupIfSearchFieldHasActiveFocus() {
        if (searchField && searchField.activeFocus && !popup.opened)
            Qt.callLater(root.__openPopup) // qmllint disable type
    }

    function __openPopup() {
        // A popup still on screen, leaving, keeps its place in the stacking order.
        if (!popup.visible)
            popup.z = Qt.binding(() => popup.Tavinoro.OverlayZStacking.z)
        popup.open()
    }

    function __searchFieldWasAccepted() {
        const field = searchField
        if (!field)
            return
        if (field.autoAccept) {
            if (field.text.length > 2)
                accepted()
        } else if (field.text.length === 0) {
            popup.close()
        } else {
            accepted()
        }
    }

    contentItem: Item {
        implicitWidth: root.searchField ? root.searchField.implicitWidth : 0
        implicitHeight: root.searchField ? root.searchField.implicitHeight : 0
    }

    // The field spans the item it is in, here or in the popup, and Tab or Down lead into
    // the results.
    Binding {
        target: root.searchField
        property: "x"
        value: 0
        when: root.searchField !== null
    }
    Binding {
        target: root.searchField
        property: "width"
        value: root.searchField && root.searchField.parent ? root.searchField.parent.width : 0
        when: root.searchField !== null
    }
    Binding {
        target: root.searchField ? root.searchField.KeyNavigation : null
        property: "tab"
        value: scrollView.contentItem
        when: root.searchField !== null
    }
    Binding {
        target: root.searchField ? root.searchField.KeyNavigation : null
        property: "down"
        value: scrollView.contentItem
        when: root.searchField !== null
    }

    Connections {
        target: root.searchField

        function onActiveFocusChanged() {
            root.__openPopupIfSearchFieldHasActiveFocus()
        }
        function onAccepted() {
            root.__searchFieldWasAccepted()
        }
    }

    T.Popup {
        id: popup

        readonly property real collapsedHeight: root.__fieldHeight + topMargin + bottomMargin + topPadding + bottomPadding
        readonly property real realisticHeight: root.__overlay
            ? Math.min(root.__fieldHeight + Tavinoro.Units.gridUnit * 20,
                       root.__overlay.height - topMargin - bottomMargin)
            : 0
        readonly property real realisticContentHeight: realisticHeight - topPadding - bottomPadding
        // The upward shift the grown popup needs to end at the window's bottom edge, never
        // more than takes it to the top edge.
        readonly property real yOffset: root.__overlay
            ? Math.max(-root.__sceneY, Math.min(0, root.__overlay.height - root.__sceneY - realisticHeight))
            : 0

        parent: root
        clip: false
        margins: 0
        topPadding: 0
        leftPadding: popupBackground.border.width
        rightPadding: popupBackground.border.width
        bottomPadding: popupBackground.border.width
        x: -leftPadding
        y: 0
        height: collapsedHeight
        implicitWidth: root.width + leftPadding + rightPadding

        Tavinoro.OverlayZStacking.layer: Tavinoro.OverlayZStacking.Dialog
        z: Tavinoro.OverlayZStacking.z

        onVisibleChanged: root.__handOver(visible)
        onAboutToHide: {
            if (root.searchField)
                root.searchField.focus = false
        }
        onOpened: {
            root.__setFieldBackgroundOpacity(0)
            popupBackground.opacity = 1
            y = Qt.binding(() => popup.yOffset)
            height = Qt.binding(() => popup.realisticHeight)
        }
        onClosed: {
            root.__setFieldBackgroundOpacity(1)
            popupBackground.opacity = 0
            y = 0
            height = Qt.binding(() => popup.collapsedHeight)
        }

        enter: Transition {
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        target: root.__fieldBackground
                        property: "opacity"
                        to: 0
                        duration: Tavinoro.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: popupBackground
                        property: "opacity"
                        to: 1
                        duration: Tavinoro.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
                ParallelAnimation {
                    NumberAnimation {
                        property: "y"
                        to: popup.yOffset
                        duration: Tavinoro.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        property: "height"
                        to: popup.realisticHeight
                        duration: Tavinoro.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }

        exit: Transition {
            SequentialAnimation {
                ParallelAnimation {
                    NumberAnimation {
                        property: "y"
                        to: 0
                        duration: Tavinoro.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        property: "height"
                        to: popup.collapsedHeight
                        duration: Tavinoro.Units.longDuration
                        easing.type: Easing.OutCubic
                    }
                }
                ParallelAnimation {
                    NumberAnimation {
                        target: root.__fieldBackground
                        property: "opacity"
                        to: 1
                        duration: Tavinoro.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                    NumberAnimation {
                        target: popupBackground
                        property: "opacity"
                        to: 0
                        duration: Tavinoro.Units.shortDuration
                        easing.type: Easing.OutCubic
                    }
                }
            }
        }

        background: DialogRoundedBackground { // qmllint disable deferred-property-id
            id: popupBackground

            opacity: 0
        }

        contentItem: Item { // qmllint disable deferred-property-id
            clip: true

            ColumnLayout {
                anchors.top: parent.top
                anchors.left: parent.left
                anchors.right: parent.right
                height: popup.realisticContentHeight
                spacing: 0

                Item {
                    id: fieldContainer

                    Layout.fillWidth: true
                    implicitWidth: root.searchField ? root.searchField.implicitWidth : 0
                    implicitHeight: root.__fieldHeight
                }

                Tavinoro.Separator {
                    Layout.fillWidth: true
                }

                QQC2.ScrollView {
                    id: scrollView

                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    Tavinoro.Theme.colorSet: Tavinoro.Theme.View
                    Tavinoro.Theme.inherit: false
                }
            }
        }
    }

    // The field moves into the popup while it shows, and back when it hides.
    function __handOver(popupVisible: bool) {
        const field = searchField
        if (!field)
            return
        field.QQC2.ToolTip.hide()
        if (popupVisible) {
            __handoverChild(field, root.contentItem, fieldContainer)
            field.forceActiveFocus()
        } else {
            __handoverChild(field, fieldContainer, root.contentItem)
        }
    }

    // The field shown now: a replaced one leaves, the new one goes where the field belongs.
    property Item __shownField: null
    function __takeField() {
        if (__shownField && __shownField !== searchField)
            __handoverChild(__shownField, __shownField.parent, null)
        __shownField = searchField
        if (searchField && root.contentItem)
            __handoverChild(searchField, searchField.parent, popup.visible ? fieldContainer : root.contentItem)
    }

    function __setFieldBackgroundOpacity(opacity: real) {
        if (__fieldBackground)
            __fieldBackground.opacity = opacity
    }

    readonly property Impl.SearchFieldProxy __fieldProxy: Impl.SearchFieldProxy {
        id: fieldProxy

        field: root.searchField
    }
    readonly property real __fieldHeight: searchField ? searchField.implicitHeight : 0
    readonly property Item __fieldBackground: searchField ? searchField.background : null
    readonly property Item __overlay: T.Overlay.overlay
    readonly property real __sceneY: Tavinoro.ScenePosition.y
}
