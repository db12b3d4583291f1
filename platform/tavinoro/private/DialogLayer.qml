import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// A page shown in a modal dialog over the window, under the page's title and actions;
// destroyed with its page when it closes.
CentredDialog {
    id: root

    property Tavinoro.Page page: null

    title: page ? page.title : ""

    header: QQC2.ToolBar {
        contentItem: RowLayout {
            spacing: Tavinoro.Units.smallSpacing

            Tavinoro.Heading {
                Layout.fillWidth: true
                Layout.leftMargin: Tavinoro.Units.smallSpacing
                level: 2
                text: root.title
                elide: Text.ElideRight
            }

            Tavinoro.ActionToolBar {
                Layout.fillWidth: true
                alignment: Qt.AlignRight
                actions: root.page ? root.page.actions : []
            }

            QQC2.ToolButton {
                icon.name: "dialog-close"
                text: qsTr("Close")
                onClicked: root.close()
            }
        }
    }

    // The page is made in the content item and destroyed with the dialog.
    onPageChanged: {
        if (page)
            page.anchors.fill = contentItem
    }
    onClosed: destroy()
}
