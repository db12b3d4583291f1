import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// The bar above a page of a page row: a way back, the page's title (or its title delegate)
// and its actions.
QQC2.ToolBar {
    id: root

    required property Item page
    required property PageRowToolBar toolBar
    property bool showBackButton: false

    signal backClicked()

    // Untyped: any item may be a page of a row; what is not a Tavinoro.Page reads as undefined.
    readonly property var __page: page

    implicitHeight: toolBar.preferredHeight
    padding: Tavinoro.Units.smallSpacing
    position: QQC2.ToolBar.Header

    contentItem: RowLayout {
        spacing: Tavinoro.Units.smallSpacing

        QQC2.ToolButton {
            visible: root.showBackButton
            display: QQC2.AbstractButton.IconOnly
            text: qsTr("Navigate Back")
            icon.name: root.mirrored ? "go-previous-symbolic-rtl" : "go-previous-symbolic"
            onClicked: root.backClicked()
        }

        Loader {
            Layout.fillWidth: true
            Layout.fillHeight: true
            visible: active
            active: sourceComponent !== null
            sourceComponent: root.__page && root.__page.titleDelegate ? root.__page.titleDelegate : null
        }

        Tavinoro.Heading {
            Layout.fillWidth: true
            visible: !root.__page || !root.__page.titleDelegate
            level: 2
            // Explicit, so that it mirrors with the layout.
            horizontalAlignment: Text.AlignLeft
            elide: Text.ElideRight
            text: root.__page && root.__page.title ? root.__page.title : ""
        }

        Tavinoro.ActionToolBar {
            Layout.fillWidth: true
            Layout.maximumWidth: implicitWidth
            alignment: Qt.AlignRight
            actions: root.__page && root.__page.actions ? root.__page.actions : []
        }
    }
}
