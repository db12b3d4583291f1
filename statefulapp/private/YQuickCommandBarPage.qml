import QtQuick
import QtQuick.Templates as T
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates as Delegates
import org.ovo.velmora.components as Components
import org.ovo.velmora.statefulapp

// The command bar: finds the application's actions by name and triggers the one chosen.
Tavinoro.SearchDialog {
    id: root

    required property AbstractTavinoroApplication application

    // Untyped: filterString belongs to the command bar's own proxy class. The application may
    // go first when both are torn down.
    readonly property var __actionsModel: application ? application.actionsModel : null

    model: __actionsModel
    emptyText: i18ndc("vel-mora6", "@info:placeholder", "No results found") // qmllint disable unqualified
    onTextChanged: {
        if (__actionsModel)
            __actionsModel.filterString = text
    }

    background: Components.DialogRoundedBackground {}

    delegate: Delegates.RoundedItemDelegate {
        id: delegate

        required property int index
        required property string decoration
        required property string displayName
        required property string shortcut
        required property var qaction

        icon.name: decoration
        text: displayName

        contentItem: RowLayout {
            spacing: Tavinoro.Units.smallSpacing

            Delegates.DefaultContentItem {
                Layout.fillWidth: true
                itemDelegate: delegate
            }

            T.Label {
                text: delegate.shortcut
                font: delegate.font
                color: Tavinoro.Theme.disabledTextColor
            }
        }

        onClicked: {
            qaction.trigger()
            root.close() // qmllint disable unqualified
        }
    }
}
