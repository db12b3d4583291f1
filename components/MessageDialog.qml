import QtQuick
import QtQml.Models
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components
import org.ovo.velmora.impl as Impl

// A modal message of one of four kinds. With a `dontShowAgainName`, the user may ask not to
// be asked again: openDialog() then answers with the stored answer instead of showing it.
T.Dialog {
    id: root

    enum DialogType {
        Success,
        Warning,
        Error,
        Information
    }

    property int dialogType: MessageDialog.Success
    // The configuration key of the remembered answer; a constant of the application.
    property string dontShowAgainName
    property string configGroupName: "Notification Messages"
    property string subtitle
    default property alias mainContent: contentColumn.data
    property string iconName: {
        switch (dialogType) {
        case MessageDialog.Success:
            return "data-success"
        case MessageDialog.Error:
            return "data-error"
        case MessageDialog.Information:
            return "data-information"
        default:
            return "data-warning"
        }
    }
    property bool _automaticallyClosed: false
    readonly property bool _mobileLayout: {
        if (width < Tavinoro.Units.gridUnit * 20)
            return true
        if (footer === null)
            return false
        // The check box counts even while hidden, so that naming a question keeps the layout.
        // The margins of the one-row footer count too: without them the row is judged wide
        // enough while the check box's text is elided.
        const buttons = buttonBox.contentChildren
        let needed = dontShowAgainCheckBox.implicitWidth + footerLayout.columnSpacing
            + Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing * (buttons.length > 0 ? 4 : 2)
        for (let i = 0; i < buttons.length; ++i)
            needed += buttons[i].implicitWidth + footerLayout.columnSpacing
        return needed > footer.width
    }

    function standardButton(button: int): T.AbstractButton {
        return buttonBox.standardButton(button)
    }

    function openDialog() {
        if (dontShowAgainName === "") {
            open()
            return
        }
        if (__oneButton) {
            if (!MessageDialogHelper.shouldBeShownContinue(dontShowAgainName, configGroupName)) {
                _automaticallyClosed = true
                applied()
                accepted()
                return
            }
        } else {
            const stored = MessageDialogHelper.shouldBeShownTwoActions(dontShowAgainName, configGroupName)
            if (!stored.show) {
                _automaticallyClosed = true
                if (stored.result) {
                    accepted()
                    applied()
                } else {
                    discarded()
                }
                return
            }
        }
        dontShowAgainCheckBox.checked = false
        _automaticallyClosed = false
        open()
    }

    title: {
        switch (dialogType) {
        case MessageDialog.Success:
            return i18ndc("vel-mora6", "@title:dialog", "Success") // qmllint disable unqualified
        case MessageDialog.Error:
            return i18ndc("vel-mora6", "@title:dialog", "Error") // qmllint disable unqualified
        case MessageDialog.Information:
            return i18ndc("vel-mora6", "@title:dialog", "Information") // qmllint disable unqualified
        default:
            return i18ndc("vel-mora6", "@title:dialog", "Warning") // qmllint disable unqualified
        }
    }

    parent: __placement.overlay
    x: __placement.centredX
    y: __placement.centredY
    z: Tavinoro.OverlayZStacking.z

    implicitWidth: Math.min(__placement.parentWidth - Tavinoro.Units.gridUnit * 2, Tavinoro.Units.gridUnit * 25)
    implicitHeight: Math.min(Math.min(Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                               contentHeight + topPadding + bottomPadding
                                               + (implicitHeaderHeight > 0 ? implicitHeaderHeight + spacing : 0)
                                               + (implicitFooterHeight > 0 ? implicitFooterHeight + spacing : 0)),
                                      __placement.parentHeight - Tavinoro.Units.gridUnit * 2),
                             Tavinoro.Units.gridUnit * 30)

    padding: Tavinoro.Units.largeSpacing * 2
    bottomPadding: Tavinoro.Units.largeSpacing
    modal: true
    focus: true

    // A Cancel or No button is an answer; Escape or a press outside is not, and stores nothing.
    onAccepted: __remember(true)
    onApplied: __remember(true)
    onDiscarded: __remember(false)

    enter: Transition {
        NumberAnimation {
            property: "opacity"
            from: 0
            to: 1
            easing.type: Easing.InOutQuad
            duration: Tavinoro.Units.longDuration
        }
    }
    exit: Transition {
        NumberAnimation {
            property: "opacity"
            from: 1
            to: 0
            easing.type: Easing.InOutQuad
            duration: Tavinoro.Units.longDuration
        }
    }

    T.Overlay.modal: Impl.ModalDim {}

    background: DialogRoundedBackground {}

    // Declared items join the content column, reached by its id.
    contentItem: GridLayout { // qmllint disable deferred-property-id
        columns: root.__oneColumn ? 1 : 2
        rowSpacing: 0

        Tavinoro.Icon {
            Layout.preferredWidth: Tavinoro.Units.iconSizes.huge
            Layout.preferredHeight: Tavinoro.Units.iconSizes.huge
            Layout.alignment: root.__oneColumn ? Qt.AlignHCenter : Qt.AlignTop
            source: root.iconName
            visible: root.iconName !== ""
        }

        ColumnLayout {
            id: contentColumn

            Layout.fillWidth: true
            spacing: Tavinoro.Units.smallSpacing

            Tavinoro.Heading {
                Layout.fillWidth: true
                text: root.title
                visible: root.title !== ""
                elide: Text.ElideRight
                wrapMode: Text.WordWrap
                horizontalAlignment: root.__oneColumn ? Text.AlignHCenter : Text.AlignLeft
            }

            QQC2.Label {
                Layout.fillWidth: true
                text: root.subtitle
                visible: text !== ""
                wrapMode: Text.WordWrap
                // Set, so that mirroring moves it: Latin text would stay left in a mirrored dialog.
                horizontalAlignment: Text.AlignLeft
            }
        }
    }

    footer: GridLayout {
        id: footerLayout

        columns: root._mobileLayout ? 1 : buttonBox.count + 2
        rowSpacing: Tavinoro.Units.mediumSpacing
        columnSpacing: Tavinoro.Units.mediumSpacing

        QQC2.CheckBox {
            id: dontShowAgainCheckBox

            Layout.fillWidth: true
            Layout.leftMargin: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
            Layout.bottomMargin: root._mobileLayout ? 0 : Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
            Layout.rightMargin: root._mobileLayout ? Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
                                                   : Tavinoro.Units.smallSpacing
            text: i18ndc("vel-mora6", "@label:checkbox", "Do not show again") // qmllint disable unqualified
            visible: root.dontShowAgainName !== ""
            background: null
        }

        // Keeps the buttons at the end of the row while there is no check box.
        Item {
            Layout.fillWidth: true
            visible: !dontShowAgainCheckBox.visible
        }

        // Places the buttons the box makes into this grid, in the box's order.
        Repeater {
            model: buttonBox.contentModel
        }

        // Makes the standard buttons and tells their roles; draws nothing.
        T.DialogButtonBox {
            id: buttonBox

            implicitWidth: 0
            implicitHeight: 0
            standardButtons: root.standardButtons
            contentItem: Item {}
            // The 6.4 linter reports the document's ids as unqualified inside a component.
            // qmllint disable unqualified
            delegate: QQC2.Button {
                readonly property int index: ObjectModel.index

                Layout.fillWidth: root._mobileLayout
                Layout.leftMargin: root._mobileLayout ? Tavinoro.Units.largeSpacing * 2
                                                      : (index === 0 ? Tavinoro.Units.smallSpacing : 0)
                Layout.rightMargin: root._mobileLayout ? Tavinoro.Units.largeSpacing * 2
                                                       : (index === buttonBox.count - 1 ? Tavinoro.Units.smallSpacing : 0)
                Layout.bottomMargin: root._mobileLayout
                    ? (index === buttonBox.count - 1 ? Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing : 0)
                    : Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
                Tavinoro.MnemonicData.controlType: Tavinoro.MnemonicData.DialogButton
            }
            // qmllint enable unqualified

            // Passed on without closing the dialog: its users close it.
            onAccepted: root.accepted()
            onDiscarded: root.discarded()
            onApplied: root.applied()
            onHelpRequested: root.helpRequested()
            onRejected: {
                root.__remember(false)
                root.rejected()
            }
        }
    }

    readonly property Impl.DialogPlacement __placement: Impl.DialogPlacement {
        dialog: root
    }
    readonly property bool __oneButton: standardButtons === T.Dialog.Ok
    readonly property bool __oneColumn: iconName === "" || _mobileLayout

    function __remember(answer: bool) {
        if (dontShowAgainName === "" || !dontShowAgainCheckBox.checked || _automaticallyClosed)
            return
        if (__oneButton)
            MessageDialogHelper.saveDontShowAgainContinue(dontShowAgainName, configGroupName)
        else
            MessageDialogHelper.saveDontShowAgainTwoActions(dontShowAgainName, configGroupName, answer)
    }
}
