import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl as Impl

// One level of the convergent context menu in its drawer and dialog forms: a row per action.
// A row of an action with children opens the next level on the same stack; any other row
// closes the pop-up.
QQC2.ScrollView {
    id: root

    required property var actions
    required property T.StackView stackView
    // The drawer or dialog that holds the stack.
    required property var popup
    property string title

    // The 6.4 linter reports the document's ids as unqualified inside components.
    // qmllint disable unqualified
    property Component itemDelegate: Impl.FormButtonDelegate {
        id: row

        required property T.Action modelData
        readonly property Tavinoro.Action __frameworkAction: modelData instanceof Tavinoro.Action
                                                            ? modelData as Tavinoro.Action : null
        readonly property bool __hasChildren: __frameworkAction !== null && __frameworkAction.children.length > 0

        action: modelData
        visible: __frameworkAction === null || __frameworkAction.visible
        // Only rows that open a further level show an arrow.
        trailingLogo.direction: __hasChildren ? Qt.RightArrow : Qt.NoArrow

        // The indicators are made only for checkable actions.
        leading: Loader {
            active: row.modelData.checkable
            visible: active
            sourceComponent: RowLayout {
                spacing: 0

                QQC2.CheckBox {
                    // Only the indicator: styles that give its room to the label would
                    // leave it none.
                    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
                    implicitHeight: implicitIndicatorHeight + topPadding + bottomPadding
                    action: row.modelData
                    visible: !(row.__frameworkAction && row.__frameworkAction.autoExclusive)
                    padding: 0
                    spacing: 0
                    contentItem: null
                    focusPolicy: Qt.NoFocus
                    Accessible.ignored: true
                }

                QQC2.RadioButton {
                    // Only the indicator: styles that give its room to the label would
                    // leave it none.
                    implicitWidth: implicitIndicatorWidth + leftPadding + rightPadding
                    implicitHeight: implicitIndicatorHeight + topPadding + bottomPadding
                    action: row.modelData
                    visible: !!row.__frameworkAction && row.__frameworkAction.autoExclusive
                    padding: 0
                    spacing: 0
                    contentItem: null
                    focusPolicy: Qt.NoFocus
                    Accessible.ignored: true
                }
            }
        }

        onClicked: {
            if (__hasChildren) {
                root.stackView.push(Qt.resolvedUrl("ContextMenuPage.qml"), {
                    stackView: root.stackView,
                    actions: __frameworkAction.children,
                    title: __frameworkAction.text,
                    popup: root.popup
                })
            } else {
                root.popup.close()
            }
        }
    }
    // qmllint enable unqualified
    property Component separatorDelegate: Impl.FormDelegateSeparator {
        property T.Action action
        visible: !(action instanceof Tavinoro.Action) || (action as Tavinoro.Action).visible
    }
    property Component loaderDelegate: Loader {
        property T.Action action
        Layout.fillWidth: item ? item.Layout.fillWidth : true
    }
    readonly property alias actionsInstantiator: actionsInstantiator

    QQC2.ScrollBar.horizontal.policy: QQC2.ScrollBar.AlwaysOff
    contentWidth: availableWidth

    ColumnLayout {
        id: columnLayout

        width: root.availableWidth
        spacing: 0
    }

    Impl.ActionEntries {
        id: actionsInstantiator

        model: root.actions
        itemDelegate: root.itemDelegate
        separatorDelegate: root.separatorDelegate
        loaderDelegate: root.loaderDelegate
        entryParent: columnLayout
        // The rows take their action as their model data.
        itemActionProperty: "modelData"

        // Out of the column at once, not only when its destruction comes.
        onEntryReleased: entry => entry.item.parent = null
    }
}
