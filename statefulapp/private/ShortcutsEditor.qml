import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.yitemmodels as YItemModels
import org.ovo.velmora.formcard as FormCard
import org.ovo.velmora.delegates as Delegates
import org.ovo.velmora.components as Components
import org.ovo.velmora.statefulapp.private

// The application's shortcuts, filtered by action name. A click on an action edits its
// primary and alternate shortcuts in a dialog; edits apply at once, Save stores them.
Tavinoro.ScrollablePage {
    id: root

    // The shortcuts model of the application (its shortcutsModel).
    property alias model: filterModel.sourceModel

    title: i18ndc("vel-mora6", "@title:window", "Shortcuts") // qmllint disable unqualified

    actions: [
        Tavinoro.Action {
            displayComponent: Tavinoro.SearchField {
                placeholderText: i18ndc("vel-mora6", "@label:textbox", "Filter…") // qmllint disable unqualified
                onTextChanged: filterModel.setFilterFixedString(text) // qmllint disable unqualified
            }
        }
    ]

    ListView {
        id: listView

        // At least as high as the page, so that the placeholder stands in its middle.
        implicitHeight: Math.max(contentHeight, root.flickable.height)
        currentIndex: -1
        interactive: false

        model: YItemModels.YSortFilterProxyModel {
            id: filterModel

            filterRoleName: "actionName"
            filterCaseSensitivity: Qt.CaseInsensitive
        }

        delegate: Delegates.RoundedItemDelegate {
            id: delegate

            required property int index
            required property string actionName
            required property var shortcut
            required property string shortcutDisplay
            required property var alternateShortcuts

            text: actionName.replace("&", "")
            Accessible.description: shortcutDisplay

            contentItem: RowLayout {
                spacing: Tavinoro.Units.smallSpacing

                // The controls' own label class: a styled label costs more in every row.
                T.Label {
                    Layout.fillWidth: true
                    text: delegate.text
                    font: delegate.font
                    color: delegate.enabled ? Tavinoro.Theme.textColor : Tavinoro.Theme.disabledTextColor
                    elide: Text.ElideRight
                    Accessible.ignored: true
                }

                T.Label {
                    text: delegate.shortcutDisplay
                    font: delegate.font
                    color: delegate.enabled ? Tavinoro.Theme.textColor : Tavinoro.Theme.disabledTextColor
                    Accessible.ignored: true
                }
            }

            onClicked: root.__edit(index, text, shortcut, alternateShortcuts) // qmllint disable unqualified
        }
    }

    Tavinoro.PlaceholderMessage {
        anchors.centerIn: listView
        width: listView.width - Tavinoro.Units.gridUnit * 4
        text: i18ndc("vel-mora6", "Placeholder message", "No shortcuts found") // qmllint disable unqualified
        visible: listView.count === 0
    }

    footer: QQC2.ToolBar {
        padding: 0

        contentItem: QQC2.DialogButtonBox {
            padding: Tavinoro.Units.largeSpacing
            standardButtons: QQC2.Dialog.Save | QQC2.Dialog.Reset

            onAccepted: {
                root.__shortcuts.save()
                root.closeDialog()
            }
            onReset: root.__shortcuts.resetAll()
        }
    }

    FormCard.FormCardDialog {
        id: shortcutDialog

        property alias keySequence: primaryItem.keySequence
        // The edited action's shortcuts after the first.
        property var alternateShortcuts: []
        // The edited action's row in the shortcuts model.
        property int index: -1

        parent: root.T.Overlay.overlay

        footer: QQC2.DialogButtonBox {
            standardButtons: QQC2.Dialog.Close | QQC2.Dialog.Reset
            leftPadding: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
            rightPadding: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
            topPadding: Tavinoro.Units.smallSpacing
            bottomPadding: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing

            onReset: root.__showFromModel(root.__shortcuts.reset(shortcutDialog.index))
        }

        KeySequenceItem {
            id: primaryItem

            label: i18ndc("vel-mora6", "@label", "Shortcut:") // qmllint disable unqualified
            onKeySequenceModified: root.__update(0, keySequence)
            onErrorOccurred: (title, message) => root.__notify(title, message)
            onShowStealStandardShortcutDialog: (title, message, sequence) => root.__askToSteal(title, message, sequence, primaryItem)
        }

        Repeater {
            id: alternateRepeater

            model: shortcutDialog.alternateShortcuts

            // The 6.4 linter reports the document's ids as unqualified inside a component.
            // qmllint disable unqualified
            delegate: KeySequenceItem {
                id: alternateItem

                required property int index
                required property var modelData

                label: index === 0 ? i18ndc("vel-mora6", "@label", "Alternative:") : ""
                keySequence: modelData
                onKeySequenceModified: root.__update(index + 1, keySequence)
                onErrorOccurred: (title, message) => root.__notify(title, message)
                onShowStealStandardShortcutDialog: (title, message, sequence) => root.__askToSteal(title, message, sequence, alternateItem)
            }
            // qmllint enable unqualified
        }

        KeySequenceItem {
            id: newAlternateItem

            label: alternateRepeater.count === 0 ? i18ndc("vel-mora6", "@label", "Alternative:") : "" // qmllint disable unqualified
            onKeySequenceModified: {
                // After the last shortcut, however many the action has.
                root.__update(alternateRepeater.count + 1, keySequence)
                keySequence = root.__shortcuts.emptyKeySequence()
            }
            onErrorOccurred: (title, message) => root.__notify(title, message)
            onShowStealStandardShortcutDialog: (title, message, sequence) => root.__askToSteal(title, message, sequence, newAlternateItem)
        }

        Components.MessageDialog {
            id: stealStandardShortcutDialog

            property string message
            property var sequence
            property KeySequenceItem sequenceItem

            dialogType: Components.MessageDialog.Warning
            dontShowAgainName: "stealStandardShortcutDialog"
            standardButtons: QQC2.Dialog.Apply | QQC2.Dialog.Cancel

            QQC2.Label {
                Layout.fillWidth: true
                text: stealStandardShortcutDialog.message
                wrapMode: Text.WordWrap
            }

            onApplied: {
                if (sequenceItem)
                    sequenceItem.stealStandardShortcut(sequence)
                close()
            }
            onRejected: close()
        }
    }

    // The model's "shortcut" role: the primary shortcut as a key sequence.
    readonly property int __shortcutRole: Qt.UserRole + 2
    // Untyped: the model's invokables are its own, not those of QAbstractItemModel.
    readonly property var __shortcuts: filterModel.sourceModel

    function __edit(row: int, text: string, shortcut: var, alternates: var) {
        shortcutDialog.title = i18ndc("vel-mora6", "@title:window", "Shortcut: %1", text) // qmllint disable unqualified
        shortcutDialog.keySequence = shortcut
        shortcutDialog.index = filterModel.mapToSource(filterModel.index(row, 0)).row
        shortcutDialog.alternateShortcuts = alternates ?? []
        shortcutDialog.open()
    }

    function __update(shortcutIndex: int, sequence: var) {
        __showFromModel(__shortcuts.updateShortcut(shortcutDialog.index, shortcutIndex, sequence))
    }

    // Both rows from the action as it is now: an edit of one shortcut can move the others, and
    // the next edit must act on what the rows show.
    function __showFromModel(alternates: var) {
        const source = __shortcuts
        shortcutDialog.keySequence = source.data(source.index(shortcutDialog.index, 0), __shortcutRole)
        shortcutDialog.alternateShortcuts = alternates
    }

    function __notify(title: string, message: string) {
        const window = root.Window.window as Tavinoro.AbstractApplicationWindow
        if (window)
            window.showPassiveNotification(title + "\n" + message)
    }

    function __askToSteal(title: string, message: string, sequence: var, item: KeySequenceItem) {
        stealStandardShortcutDialog.title = title
        stealStandardShortcutDialog.message = message
        stealStandardShortcutDialog.sequence = sequence
        stealStandardShortcutDialog.sequenceItem = item
        stealStandardShortcutDialog.parent = root.T.Overlay.overlay
        stealStandardShortcutDialog.openDialog()
    }
}
