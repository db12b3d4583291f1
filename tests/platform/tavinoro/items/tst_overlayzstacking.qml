import QtQuick
import QtQuick.Controls as QQC2
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 600
    height: 400

    component StackedPopup: QQC2.Popup {
        readonly property int stackLayer: Tavinoro.OverlayZStacking.layer
        width: 50
        height: 50
        z: Tavinoro.OverlayZStacking.z
    }

    Component {
        id: popupComponent
        StackedPopup { }
    }

    Component {
        id: dialogLayerComponent
        StackedPopup { Tavinoro.OverlayZStacking.layer: Tavinoro.OverlayZStacking.Dialog }
    }

    Component {
        id: menuLayerComponent
        StackedPopup { Tavinoro.OverlayZStacking.layer: Tavinoro.OverlayZStacking.Menu }
    }

    Component {
        id: menuComponent
        QQC2.Menu {
            readonly property int stackLayer: Tavinoro.OverlayZStacking.layer
            z: Tavinoro.OverlayZStacking.z
        }
    }

    Component {
        id: drawerComponent
        QQC2.Drawer {
            readonly property int stackLayer: Tavinoro.OverlayZStacking.layer
            z: Tavinoro.OverlayZStacking.z
        }
    }

    Component {
        id: toolTipComponent
        QQC2.ToolTip {
            readonly property int stackLayer: Tavinoro.OverlayZStacking.layer
            z: Tavinoro.OverlayZStacking.z
        }
    }

    Component {
        id: dialogComponent
        QQC2.Dialog {
            readonly property int stackLayer: Tavinoro.OverlayZStacking.layer
            z: Tavinoro.OverlayZStacking.z
        }
    }

    Component {
        id: sheetComponent
        Rectangle {
            readonly property real stackZ: Tavinoro.OverlayZStacking.z
            Tavinoro.OverlayZStacking.layer: Tavinoro.OverlayZStacking.FullScreen
            visible: false
        }
    }

    Component {
        id: windowComponent
        Window {
            width: 200
            height: 200
            visible: true
        }
    }

    TestCase {
        name: "OverlayZStacking"
        when: windowShown

        function openPopup(component, parent) {
            const popup = createTemporaryObject(component, parent || root)
            popup.open()
            tryCompare(popup, "opened", true)
            return popup
        }

        function closePopup(popup) {
            popup.close()
            tryCompare(popup, "visible", false)
        }

        function test_defaultLayerFollowsThePopupKind_data() {
            return [
                { tag: "popup", component: popupComponent, layer: Tavinoro.OverlayZStacking.DefaultLowest },
                { tag: "menu", component: menuComponent, layer: Tavinoro.OverlayZStacking.Menu },
                { tag: "drawer", component: drawerComponent, layer: Tavinoro.OverlayZStacking.Drawer },
                { tag: "toolTip", component: toolTipComponent, layer: Tavinoro.OverlayZStacking.ToolTip },
                { tag: "dialog", component: dialogComponent, layer: Tavinoro.OverlayZStacking.Dialog },
            ]
        }

        function test_defaultLayerFollowsThePopupKind(data) {
            const popup = createTemporaryObject(data.component, root)
            compare(popup.stackLayer, data.layer)
        }

        function test_layersAreInStackingOrder() {
            const layers = [Tavinoro.OverlayZStacking.NoLayer, Tavinoro.OverlayZStacking.DefaultLowest,
                            Tavinoro.OverlayZStacking.Drawer, Tavinoro.OverlayZStacking.FullScreen,
                            Tavinoro.OverlayZStacking.Dialog, Tavinoro.OverlayZStacking.Menu,
                            Tavinoro.OverlayZStacking.Notification, Tavinoro.OverlayZStacking.ToolTip]
            for (let i = 1; i < layers.length; ++i)
                verify(layers[i] > layers[i - 1])
        }

        function test_laterPopupOfALayerIsAbove_data() {
            return [
                { tag: "default", component: popupComponent },
                { tag: "dialog", component: dialogLayerComponent },
            ]
        }

        function test_laterPopupOfALayerIsAbove(data) {
            const first = openPopup(data.component)
            const second = openPopup(data.component)
            verify(second.z > first.z, second.z + " above " + first.z)
            // Opening again puts a popup on top of its layer once more.
            closePopup(first)
            first.open()
            tryCompare(first, "opened", true)
            verify(first.z > second.z, first.z + " above " + second.z)
        }

        function test_closedPopupsDoNotRaise() {
            const first = openPopup(popupComponent)
            const bottom = first.z
            closePopup(first)
            const second = openPopup(popupComponent)
            compare(second.z, bottom)
        }

        function test_higherLayersStayAbove() {
            const menu = openPopup(menuLayerComponent)
            const dialog = openPopup(dialogLayerComponent)
            const plain = openPopup(popupComponent)
            // Opened later, but a lower layer.
            verify(dialog.z < menu.z, dialog.z + " below " + menu.z)
            verify(plain.z < dialog.z, plain.z + " below " + dialog.z)
        }

        function test_layerChangeMovesBand() {
            const popup = createTemporaryObject(popupComponent, root)
            const lowest = popup.z
            popup.Tavinoro.OverlayZStacking.layer = Tavinoro.OverlayZStacking.Dialog
            verify(popup.z > lowest)
            popup.Tavinoro.OverlayZStacking.layer = Tavinoro.OverlayZStacking.NoLayer
            compare(popup.z, 0)
        }

        function test_itemsStackWhenShown() {
            const first = createTemporaryObject(sheetComponent, root)
            const second = createTemporaryObject(sheetComponent, root)
            first.visible = true
            second.visible = true
            verify(second.stackZ > first.stackZ, second.stackZ + " above " + first.stackZ)
            first.visible = false
            first.visible = true
            verify(first.stackZ > second.stackZ, first.stackZ + " above " + second.stackZ)
        }

        function test_windowsStackApart() {
            const first = openPopup(popupComponent)
            const window = createTemporaryObject(windowComponent, root)
            const other = openPopup(popupComponent, window.contentItem)
            compare(other.z, first.z)
        }
    }
}
