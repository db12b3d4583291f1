import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components as Components
import org.ovo.velmora.delegates as Delegates
import org.ovo.velmora.impl as Impl
import org.ovo.velmora.formcard

// A form row choosing one entry of a model: a drop-down under the caption, or a row like a
// button that opens a dialog or pushes a page of the entries. The inner combo box holds the
// choice in every form.
AbstractFormDelegate {
    id: root

    enum DisplayMode {
        ComboBox,
        Dialog,
        Page
    }

    property string description
    property var model
    property alias textRole: combobox.textRole
    property alias valueRole: combobox.valueRole
    property alias currentIndex: combobox.currentIndex
    readonly property alias currentValue: combobox.currentValue
    readonly property alias currentText: combobox.currentText
    property alias displayText: combobox.displayText
    readonly property alias count: combobox.count
    readonly property alias highlightedIndex: combobox.highlightedIndex
    property alias editable: combobox.editable
    property alias editText: combobox.editText
    property int displayMode: Tavinoro.Settings.isMobile ? FormComboBoxDelegate.Dialog : FormComboBoxDelegate.ComboBox

    // The 6.4 linter reports the document's ids as unqualified inside components.
    // qmllint disable unqualified
    property Component comboBoxDelegate: Delegates.RoundedItemDelegate {
        id: comboEntry

        required property var model
        required property int index

        implicitWidth: ListView.view ? ListView.view.width : Tavinoro.Units.gridUnit * 16
        text: root.__entryText(comboEntry.model)
        highlighted: root.highlightedIndex === comboEntry.index
    }

    property Component dialogDelegate: Delegates.RoundedItemDelegate {
        id: dialogEntry

        required property var model
        required property int index

        implicitWidth: ListView.view ? ListView.view.width : Tavinoro.Units.gridUnit * 16
        Layout.topMargin: dialogEntry.index === 0 ? Math.round(Tavinoro.Units.smallSpacing / 2) : 0
        text: root.__entryText(dialogEntry.model)
        onClicked: {
            root.currentIndex = dialogEntry.index
            root.activated(dialogEntry.index)
            root.closeDialog()
        }
    }

    property Component dialog: QQC2.Dialog {
        id: selectionDialog

        parent: root.QQC2.Overlay.overlay
        z: Tavinoro.OverlayZStacking.z
        modal: true
        focus: true
        padding: 0
        title: root.text

        implicitWidth: Math.min(parent.width - Tavinoro.Units.gridUnit * 2, Tavinoro.Units.gridUnit * 22)
        implicitHeight: Math.min(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                          contentHeight + topPadding + bottomPadding
                                          + (header && header.visible ? header.height + spacing : 0)
                                          + (footer && footer.visible ? footer.height + spacing : 0)),
                                 parent.height - Tavinoro.Units.gridUnit * 2)
        x: Math.round((parent.width - width) / 2)
        y: Math.round((parent.height - height) / 2)

        background: Components.DialogRoundedBackground {}

        header: Tavinoro.Heading {
            text: selectionDialog.title
            elide: Text.ElideRight
            padding: Tavinoro.Units.largeSpacing
        }

        contentItem: ColumnLayout { // qmllint disable deferred-property-id
            spacing: 0

            Tavinoro.Separator {
                objectName: "topSeparator"
                Layout.fillWidth: true
                visible: !entries.atYBeginning
            }

            QQC2.ScrollView {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.margins: 2
                Component.onCompleted: if (background) background.visible = false

                ListView {
                    id: entries

                    objectName: "entries"
                    clip: true
                    model: root.model
                    delegate: root.dialogDelegate
                    currentIndex: root.currentIndex
                    onCurrentIndexChanged: root.currentIndex = currentIndex
                }
            }

            Tavinoro.Separator {
                Layout.fillWidth: true
                visible: root.editable
            }

            QQC2.TextField {
                Layout.fillWidth: true
                visible: root.editable
                onTextChanged: root.editText = text
            }
        }

        onClosed: destroy()
    }

    property Component page: Tavinoro.ScrollablePage {
        title: root.text

        ListView {
            spacing: 0
            model: root.model
            delegate: root.dialogDelegate
            footer: QQC2.TextField {
                width: ListView.view ? ListView.view.width : implicitWidth
                visible: root.editable
                onTextChanged: root.editText = text
            }
        }
    }
    // qmllint enable unqualified

    property var status: Tavinoro.MessageType.Information
    property string statusMessage

    property var _selectionDialogItem: null
    property var _selectionPageItem: null
    readonly property real __indicatorMargin: indicator && indicator.visible && indicator.width > 0 ? spacing * 2 + indicator.width : 0

    signal activated(int index)
    signal accepted()

    // Closes the dialog or the page the row opened.
    function closeDialog() {
        // The page may be gone already, when the user left it.
        if (_selectionPageItem) {
            _selectionPageItem.closeDialog()
            _selectionPageItem = null
        }
        if (_selectionDialogItem)
            _selectionDialogItem.close()
    }

    function indexOfValue(value): int {
        return combobox.indexOfValue(value)
    }

    function __entryText(entry: var): string {
        return textRole !== "" ? entry[textRole] : entry.modelData
    }

    leftPadding: horizontalPadding + (mirrored ? __indicatorMargin : 0)
    rightPadding: horizontalPadding + (mirrored ? 0 : __indicatorMargin)
    focusPolicy: displayMode === FormComboBoxDelegate.ComboBox ? Qt.NoFocus : Qt.StrongFocus

    Accessible.description: description
    Accessible.onPressAction: root.clicked()

    // The combo box gives its own feedback.
    background: FormDelegateBackground {
        control: root
        visible: root.displayMode !== FormComboBoxDelegate.ComboBox
    }

    // Besides whatever handler the application gives the row.
    Connections {
        target: root

        function onClicked() {
            if (root.displayMode === FormComboBoxDelegate.Dialog) {
                root._selectionDialogItem = root.dialog.createObject()
                root._selectionDialogItem.open()
            } else if (root.displayMode === FormComboBoxDelegate.Page) {
                root._selectionPageItem = applicationWindow().pageStack.pushDialogLayer(root.page) // qmllint disable unqualified
            } else {
                combobox.popup.open()
                combobox.forceActiveFocus(Qt.PopupFocusReason)
            }
        }
    }

    contentItem: ColumnLayout { // qmllint disable deferred-property-id
        spacing: Tavinoro.Units.smallSpacing

        RowLayout {
            Layout.fillWidth: true
            spacing: Tavinoro.Units.smallSpacing

            Impl.FormCaption {
                row: root
                text: root.text
            }

            Text {
                visible: root.displayMode !== FormComboBoxDelegate.ComboBox
                text: root.displayText
                font: root.font
                color: root.Tavinoro.Theme.disabledTextColor
                Layout.alignment: Qt.AlignRight
                Layout.rightMargin: Tavinoro.Units.smallSpacing
                Accessible.ignored: true
            }

            FormArrow {
                visible: root.displayMode !== FormComboBoxDelegate.ComboBox
                direction: Qt.DownArrow
                Layout.alignment: Qt.AlignRight | Qt.AlignVCenter
            }
        }

        QQC2.ComboBox {
            id: combobox

            Layout.fillWidth: true
            visible: root.displayMode === FormComboBoxDelegate.ComboBox
            focusPolicy: visible ? Qt.StrongFocus : Qt.NoFocus
            model: root.model
            delegate: root.comboBoxDelegate
            onActivated: index => root.activated(index)
            onAccepted: root.accepted()
        }

        Text {
            Layout.fillWidth: true
            visible: text !== ""
            text: root.description
            font: root.font
            color: root.Tavinoro.Theme.disabledTextColor
            horizontalAlignment: Text.AlignLeft
            wrapMode: Text.Wrap
            Accessible.ignored: true
        }

        Impl.FormStatusMessage {
            text: root.statusMessage
            type: root.status
        }
    }
}
