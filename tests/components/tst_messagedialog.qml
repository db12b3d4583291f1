import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import QtTest
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components

Item {
    id: root

    width: 100
    height: 100

    Component {
        id: dialogComponent
        MessageDialog {
            // The dialog's signals, in order.
            property var signalLog: []
            title: "Question"
            subtitle: "Do you want to go on?"
        }
    }

    Component {
        id: childrenDialog
        MessageDialog {
            QQC2.Label {
                text: "Extra"
            }
        }
    }

    Tavinoro.ApplicationWindow {
        id: window

        width: 800
        height: 600
        visible: true

        // Here, so that key presses reach the window the dialogs open in.
        TestCase {
            id: testCase

            name: "MessageDialog"
            when: windowShown

            property int serial: 0
            // Runs outside ctest share the configuration file: their questions differ too.
            readonly property string run: String(Date.now())
            readonly property string group: "Notification Messages"

            // Every test asks its own question, so that earlier answers do not count.
            function question() {
                return "question " + run + " " + (++serial)
            }

            function makeDialog(properties) {
                const dialog = createTemporaryObject(dialogComponent, window, properties || {})
                dialog.signalLog = []
                for (const signalName of ["accepted", "rejected", "applied", "discarded", "helpRequested"])
                    dialog[signalName].connect(() => dialog.signalLog.push(signalName))
                return dialog
            }

            function openAndWait(dialog) {
                dialog.openDialog()
                tryCompare(dialog, "opened", true)
            }

            function checkBox(dialog) {
                return dialog.footer.children[0]
            }

            function buttons(dialog) {
                return Array.from(dialog.footer.children).filter(child => "index" in child && child instanceof QQC2.Button)
            }

            function button(dialog, standardButton) {
                return dialog.standardButton(standardButton)
            }

            function answerWith(dialog, standardButton) {
                mouseClick(button(dialog, standardButton))
                dialog.close()
                tryCompare(dialog, "visible", false)
            }

            function pressEscape(dialog) {
                keyClick(Qt.Key_Escape)
                tryCompare(dialog, "visible", false)
            }

            // Escape reaches a popup through the shortcuts of the active window.
            function initTestCase() {
                window.requestActivate()
                tryVerify(() => window.active)
            }

            // The transitions would only make the tests wait.
            function init() {
                Tavinoro.Units.longDuration = 1
            }

            function cleanup() {
                Tavinoro.Units.reset()
            }

            function test_unnamedQuestionIsAlwaysAsked() {
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok })
                openAndWait(dialog)
                verify(!checkBox(dialog).visible)
                checkBox(dialog).checked = true
                mouseClick(button(dialog, T.Dialog.Ok))
                compare(dialog.signalLog, ["accepted"])
                // A button's signal does not close the dialog.
                verify(dialog.opened)
                dialog.close()
                tryCompare(dialog, "visible", false)
                dialog.openDialog()
                tryCompare(dialog, "opened", true)
            }

            function test_oneButtonAnsweredIsNotShownAgain() {
                const name = question()
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok, dontShowAgainName: name })
                openAndWait(dialog)
                verify(checkBox(dialog).visible)
                compare(checkBox(dialog).text, "Do not show again")
                checkBox(dialog).checked = true
                answerWith(dialog, T.Dialog.Ok)
                verify(!MessageDialogHelper.shouldBeShownContinue(name, group))
                dialog.signalLog = []
                dialog.openDialog()
                compare(dialog.signalLog, ["applied", "accepted"])
                verify(!dialog.visible)
                verify(dialog._automaticallyClosed)
            }

            // Escape is no answer: nothing is stored, and the dialog is shown again.
            function test_escapeStoresNothing_data() {
                return [
                    { tag: "one button", buttons: T.Dialog.Ok },
                    { tag: "two actions", buttons: T.Dialog.Ok | T.Dialog.Cancel },
                ]
            }

            function test_escapeStoresNothing(data) {
                const name = question()
                const dialog = makeDialog({ standardButtons: data.buttons, dontShowAgainName: name })
                openAndWait(dialog)
                checkBox(dialog).checked = true
                pressEscape(dialog)
                compare(dialog.signalLog, ["rejected"])
                verify(MessageDialogHelper.shouldBeShownContinue(name, group))
                verify(MessageDialogHelper.shouldBeShownTwoActions(name, group).show)
                dialog.signalLog = []
                dialog.openDialog()
                tryCompare(dialog, "opened", true)
                compare(dialog.signalLog, [])
                verify(!checkBox(dialog).checked)
            }

            function test_twoActions_data() {
                return [
                    { tag: "ok", answer: T.Dialog.Ok, first: ["accepted"], stored: true, replay: ["accepted", "applied"] },
                    { tag: "cancel", answer: T.Dialog.Cancel, first: ["rejected"], stored: false, replay: ["discarded"] },
                    { tag: "yes", answer: T.Dialog.Yes, first: ["accepted"], stored: true, replay: ["accepted", "applied"] },
                    { tag: "no", answer: T.Dialog.No, first: ["rejected"], stored: false, replay: ["discarded"] },
                    { tag: "discard", answer: T.Dialog.Discard, first: ["discarded"], stored: false, replay: ["discarded"] },
                    { tag: "apply", answer: T.Dialog.Apply, first: ["applied"], stored: true, replay: ["accepted", "applied"] },
                ]
            }

            function test_twoActions(data) {
                const name = question()
                const others = data.answer === T.Dialog.Ok || data.answer === T.Dialog.Cancel ? T.Dialog.Ok | T.Dialog.Cancel
                             : data.answer === T.Dialog.Yes || data.answer === T.Dialog.No ? T.Dialog.Yes | T.Dialog.No
                             : T.Dialog.Apply | T.Dialog.Discard
                const dialog = makeDialog({ standardButtons: others, dontShowAgainName: name })
                openAndWait(dialog)
                checkBox(dialog).checked = true
                answerWith(dialog, data.answer)
                compare(dialog.signalLog, data.first)
                const stored = MessageDialogHelper.shouldBeShownTwoActions(name, group)
                verify(!stored.show)
                compare(stored.result, data.stored)
                dialog.signalLog = []
                dialog.openDialog()
                compare(dialog.signalLog, data.replay)
                verify(!dialog.visible)
            }

            function test_uncheckedStoresNothing() {
                const name = question()
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok | T.Dialog.Cancel, dontShowAgainName: name })
                openAndWait(dialog)
                answerWith(dialog, T.Dialog.Ok)
                verify(MessageDialogHelper.shouldBeShownTwoActions(name, group).show)
                openAndWait(dialog)
                compare(dialog.signalLog, ["accepted"])
            }

            function test_openDialogUnchecksTheBox() {
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok | T.Dialog.Cancel, dontShowAgainName: question() })
                checkBox(dialog).checked = true
                dialog.open()
                tryCompare(dialog, "opened", true)
                verify(checkBox(dialog).checked)
                dialog.close()
                tryCompare(dialog, "visible", false)
                openAndWait(dialog)
                verify(!checkBox(dialog).checked)
            }

            // After an answer from the configuration, a dialog shown with open() stores nothing.
            function test_openAfterAnAutomaticAnswer() {
                const name = question()
                MessageDialogHelper.saveDontShowAgainTwoActions(name, group, false)
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok | T.Dialog.Cancel, dontShowAgainName: name })
                dialog.openDialog()
                compare(dialog.signalLog, ["discarded"])
                dialog.open()
                tryCompare(dialog, "opened", true)
                checkBox(dialog).checked = true
                answerWith(dialog, T.Dialog.Ok)
                compare(MessageDialogHelper.shouldBeShownTwoActions(name, group).result, false)
            }

            function test_ownGroup() {
                const name = question()
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok, dontShowAgainName: name, configGroupName: "Elsewhere" })
                openAndWait(dialog)
                checkBox(dialog).checked = true
                answerWith(dialog, T.Dialog.Ok)
                verify(!MessageDialogHelper.shouldBeShownContinue(name, "Elsewhere"))
                verify(MessageDialogHelper.shouldBeShownContinue(name, group))
            }

            function test_noFooterStillAnswers() {
                const name = question()
                MessageDialogHelper.saveDontShowAgainTwoActions(name, group, true)
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok | T.Dialog.Cancel, dontShowAgainName: name })
                dialog.footer = null
                verify(!dialog._mobileLayout)
                dialog.openDialog()
                compare(dialog.signalLog, ["accepted", "applied"])
            }

            function test_helpStoresNothing() {
                const name = question()
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok | T.Dialog.Help, dontShowAgainName: name })
                openAndWait(dialog)
                checkBox(dialog).checked = true
                mouseClick(button(dialog, T.Dialog.Help))
                compare(dialog.signalLog, ["helpRequested"])
                verify(MessageDialogHelper.shouldBeShownTwoActions(name, group).show)
                // Reset is not passed on.
                dialog.standardButtons = T.Dialog.Ok | T.Dialog.Reset
                mouseClick(button(dialog, T.Dialog.Reset))
                compare(dialog.signalLog, ["helpRequested"])
            }

            function test_titleAndIconByType_data() {
                return [
                    { tag: "success", type: MessageDialog.Success, title: "Success", icon: "data-success" },
                    { tag: "warning", type: MessageDialog.Warning, title: "Warning", icon: "data-warning" },
                    { tag: "error", type: MessageDialog.Error, title: "Error", icon: "data-error" },
                    { tag: "information", type: MessageDialog.Information, title: "Information", icon: "data-information" },
                    { tag: "other", type: 9, title: "Warning", icon: "data-warning" },
                ]
            }

            function test_titleAndIconByType(data) {
                const dialog = createTemporaryObject(childrenDialog, window, { dialogType: data.type })
                compare(dialog.title, data.title)
                compare(dialog.iconName, data.icon)
                const content = dialog.contentItem
                compare(content.children[0].source, data.icon)
                compare(content.columns, 2)
                const column = content.children[1]
                compare(column.children[0].text, data.title)
                compare(column.children[2].text, "Extra")
            }

            function test_noTitleNoIcon() {
                const dialog = makeDialog({ title: "", iconName: "" })
                const content = dialog.contentItem
                verify(!content.children[0].visible)
                verify(!content.children[1].children[0].visible)
                compare(content.columns, 1)
            }

            function test_textsFollowMirroring_data() {
                return [{ tag: "left to right", mirrored: false }, { tag: "right to left", mirrored: true }]
            }

            function test_textsFollowMirroring(data) {
                const dialog = makeDialog()
                dialog.contentItem.LayoutMirroring.childrenInherit = true
                dialog.contentItem.LayoutMirroring.enabled = data.mirrored
                const column = dialog.contentItem.children[1]
                const expected = data.mirrored ? Text.AlignRight : Text.AlignLeft
                compare(column.children[0].effectiveHorizontalAlignment, expected, "title")
                compare(column.children[1].text, "Do you want to go on?")
                compare(column.children[1].effectiveHorizontalAlignment, expected, "subtitle")
            }

            function test_placement() {
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok })
                openAndWait(dialog)
                const overlay = window.T.Overlay.overlay
                compare(dialog.parent, overlay)
                const gridUnit = Tavinoro.Units.gridUnit
                compare(dialog.width, Math.min(overlay.width - 2 * gridUnit, 25 * gridUnit))
                compare(dialog.x, Math.round((overlay.width - dialog.width) / 2))
                compare(dialog.y, Math.round((overlay.height - dialog.height) / 2))
                verify(dialog.height <= 30 * gridUnit)
                compare(dialog.z, dialog.Tavinoro.OverlayZStacking.z)
                verify(dialog.modal)
                compare(dialog.leftPadding, 2 * Tavinoro.Units.largeSpacing)
                compare(dialog.bottomPadding, Tavinoro.Units.largeSpacing)
                verify(dialog.background instanceof DialogRoundedBackground)
                compare(dialog.header, null)
                const okButton = button(dialog, T.Dialog.Ok)
                compare(okButton.Tavinoro.MnemonicData.controlType, Tavinoro.MnemonicData.DialogButton)
                compare(okButton.parent, dialog.footer)
                compare(dialog.standardButton(T.Dialog.Cancel), null)
            }

            function test_narrowDialogTakesOneColumn() {
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok | T.Dialog.Cancel, dontShowAgainName: question() })
                dialog.implicitWidth = Tavinoro.Units.gridUnit * 20 - 1
                openAndWait(dialog)
                verify(dialog._mobileLayout)
                const content = dialog.contentItem
                compare(content.columns, 1)
                compare(content.children[0].Layout.alignment, Qt.AlignHCenter)
                compare(content.children[1].children[0].horizontalAlignment, Text.AlignHCenter)
                compare(dialog.footer.columns, 1)
                const all = buttons(dialog)
                compare(all.length, 2)
                const large = Tavinoro.Units.largeSpacing
                const small = Tavinoro.Units.smallSpacing
                for (const b of all) {
                    verify(b.Layout.fillWidth)
                    compare(b.Layout.leftMargin, 2 * large)
                    compare(b.Layout.rightMargin, 2 * large)
                }
                compare(all[0].Layout.bottomMargin, 0)
                compare(all[1].Layout.bottomMargin, large + small)
                compare(checkBox(dialog).Layout.bottomMargin, 0)
                compare(checkBox(dialog).Layout.rightMargin, large + small)
                // The check box above the buttons.
                waitForItemPolished(dialog.footer)
                verify(checkBox(dialog).y + checkBox(dialog).height <= all[0].y)
            }

            function test_wideDialog() {
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok | T.Dialog.Cancel, dontShowAgainName: question() })
                dialog.implicitWidth = 700
                openAndWait(dialog)
                verify(!dialog._mobileLayout)
                compare(dialog.contentItem.columns, 2)
                compare(dialog.contentItem.children[0].Layout.alignment, Qt.AlignTop)
                const all = buttons(dialog)
                compare(dialog.footer.columns, all.length + 2)
                const large = Tavinoro.Units.largeSpacing
                const small = Tavinoro.Units.smallSpacing
                compare(all[0].index, 0)
                compare(all[1].index, 1)
                compare(all[0].Layout.leftMargin, small)
                compare(all[1].Layout.leftMargin, 0)
                compare(all[0].Layout.rightMargin, 0)
                compare(all[1].Layout.rightMargin, small)
                for (const b of all) {
                    verify(!b.Layout.fillWidth)
                    compare(b.Layout.bottomMargin, large + small)
                }
                compare(checkBox(dialog).Layout.leftMargin, large + small)
                compare(checkBox(dialog).Layout.rightMargin, small)
                // Too many buttons for the footer's width: one column as well. The hidden
                // check box counts.
                dialog.dontShowAgainName = ""
                dialog.standardButtons = T.Dialog.Ok | T.Dialog.Cancel | T.Dialog.Apply | T.Dialog.Discard
                                       | T.Dialog.Help | T.Dialog.Reset | T.Dialog.RestoreDefaults
                const spacing = dialog.footer.columnSpacing
                const needed = buttons(dialog).reduce((sum, b) => sum + b.implicitWidth + spacing,
                                                      checkBox(dialog).implicitWidth + spacing)
                verify(needed > dialog.footer.width)
                verify(dialog._mobileLayout)
                compare(dialog.footer.columns, 1)
            }

            // In two columns every item of the footer row gets its whole width: a row too
            // narrow for the check box's text takes one column instead of eliding it.
            function test_footerRowNeverCutsItsItems_data() {
                const gridUnit = Tavinoro.Units.gridUnit
                return [
                    { tag: "phone", windowWidth: 360, buttons: T.Dialog.Yes | T.Dialog.No },
                    { tag: "phone, one button", windowWidth: 360, buttons: T.Dialog.Ok },
                    { tag: "narrowest two-column width", windowWidth: gridUnit * 22, buttons: T.Dialog.Yes | T.Dialog.No },
                    { tag: "tablet", windowWidth: 420, buttons: T.Dialog.Yes | T.Dialog.No },
                    { tag: "desktop", windowWidth: 800, buttons: T.Dialog.Ok | T.Dialog.Cancel },
                ]
            }

            function test_footerRowNeverCutsItsItems(data) {
                const dialog = makeDialog({ standardButtons: data.buttons, dontShowAgainName: question() })
                dialog.implicitWidth = Math.min(data.windowWidth - Tavinoro.Units.gridUnit * 2, Tavinoro.Units.gridUnit * 25)
                openAndWait(dialog)
                waitForItemPolished(dialog.footer)
                if (dialog._mobileLayout) {
                    compare(dialog.footer.columns, 1)
                    return
                }
                for (const item of [checkBox(dialog)].concat(buttons(dialog)))
                    verify(item.width >= item.implicitWidth, item + " " + item.width + " < " + item.implicitWidth)
                if (data.windowWidth >= 800)
                    verify(!dialog._mobileLayout)
            }

            // With animations switched off the dim shows at once; otherwise once they end.
            function test_modalDimShows_data() {
                return [
                    { tag: "no animations", duration: 0 },
                    { tag: "animated", duration: 50 },
                ]
            }

            function test_modalDimShows(data) {
                Tavinoro.Units.longDuration = data.duration
                const before = grabImage(window.contentItem).pixel(1, 1)
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok })
                openAndWait(dialog)
                // Black at 30 % over the window.
                const expected = Qt.rgba(before.r * 0.7, before.g * 0.7, before.b * 0.7, 1)
                tryVerify(() => {
                    const dimmed = grabImage(window.contentItem).pixel(1, 1)
                    return Math.abs(dimmed.r - expected.r) < 0.02 && Math.abs(dimmed.g - expected.g) < 0.02
                        && Math.abs(dimmed.b - expected.b) < 0.02
                }, 2000, "the window behind the dialog is dimmed")
                dialog.close()
                tryCompare(dialog, "visible", false)
                tryVerify(() => Qt.colorEqual(grabImage(window.contentItem).pixel(1, 1), before), 2000,
                          "the dim goes with the dialog")
            }

            function test_escapeClosesWithoutAName() {
                const dialog = makeDialog({ standardButtons: T.Dialog.Ok })
                openAndWait(dialog)
                pressEscape(dialog)
                compare(dialog.signalLog, ["rejected"])
            }
        }
    }
}
