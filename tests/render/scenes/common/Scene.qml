import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// The root of a scene: a page of fixed size in the View colours, its items in a column.
Rectangle {
    id: root

    property Item focusItem: null
    property Item hoverItem: null
    property list<string> forms
    default property alias content: column.data

    width: 720
    height: 480
    color: Tavinoro.Theme.backgroundColor
    Tavinoro.Theme.colorSet: Tavinoro.Theme.View
    Tavinoro.Theme.inherit: false

    ColumnLayout {
        id: column

        anchors {
            top: parent.top
            left: parent.left
            right: parent.right
            margins: 12
        }
        spacing: 8
    }
}
