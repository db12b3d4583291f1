import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.statefulapp.private

GalleryPage {
    id: root

    title: "Application framework"

    function openShortcutsEditor() {
        applicationWindow().pageStack.pushDialogLayer(editorComponent, { // qmllint disable unqualified
            model: DefaultTavinoroApplication.shortcutsModel
        }, {
            width: Tavinoro.Units.gridUnit * 30,
            height: Tavinoro.Units.gridUnit * 30
        })
    }

    QQC2.Label {
        Layout.fillWidth: true
        text: "The standard actions of an application: found by name in the command bar, their shortcuts edited by pressing keys"
        wrapMode: Text.WordWrap
    }

    RowLayout {
        spacing: Tavinoro.Units.smallSpacing

        QQC2.Button {
            text: "Command bar…"
            onClicked: commandBar.open()
        }

        QQC2.Button {
            text: "Shortcuts…"
            onClicked: root.openShortcutsEditor()
        }
    }

    QQC2.Label {
        text: "The shortcuts editor as a settings page shows it"
    }

    Tavinoro.ActionToolBar {
        Layout.fillWidth: true
        alignment: Qt.AlignRight
        actions: inlineEditor.actions
    }

    QQC2.Frame {
        Layout.fillWidth: true
        Layout.preferredHeight: Tavinoro.Units.gridUnit * 16
        padding: 0

        ShortcutsEditor {
            id: inlineEditor

            anchors.fill: parent
            model: DefaultTavinoroApplication.shortcutsModel
        }
    }

    YQuickCommandBarPage {
        id: commandBar

        application: DefaultTavinoroApplication
    }

    Connections {
        target: DefaultTavinoroApplication

        function onOpenYCommandBarAction() {
            commandBar.open()
        }

        function onShortcutsEditorAction() {
            root.openShortcutsEditor()
        }
    }

    Component {
        id: editorComponent

        ShortcutsEditor {}
    }
}
