import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// The description of one table column: its title, the model role its cells show, its width
// and the components that draw its cells and its header cell.
QtObject {
    id: root

    property real width: 0
    property real minimumWidth: Tavinoro.Units.gridUnit * 2
    property string title
    property string textRole
    property int role: 0

    property bool visible: true
    property bool resizable: true
    property bool draggable: false

    property Component itemDelegate: __baseDelegate
    property Component headerDelegate: __baseDelegate
    property Component leading: null

    // Loaded by loaders that declare modelData (and index, row, column, model) for it, and
    // whether it stands on a selection highlight that wants another text colour.
    readonly property Component __baseDelegate: Component {
        QQC2.Label {
            id: label

            text: modelData ?? "" // qmllint disable unqualified
            elide: Text.ElideRight
            verticalAlignment: Text.AlignVCenter
            horizontalAlignment: Text.AlignLeft
            leftPadding: Tavinoro.Units.largeSpacing
            rightPadding: Tavinoro.Units.largeSpacing

            // qmllint disable unqualified
            Binding on color {
                when: __selected
                value: __selectedTextColor
            }
            // qmllint enable unqualified

            // The tool tip is attached only once a truncated label is hovered, so that
            // thousands of cells do not each carry one.
            HoverHandler {
                enabled: label.truncated
                onHoveredChanged: {
                    const toolTip = label.QQC2.ToolTip
                    if (hovered) {
                        toolTip.delay = Tavinoro.Units.toolTipDelay
                        toolTip.show(label.text)
                    } else {
                        toolTip.hide()
                    }
                }
            }
        }
    }
}
