import QtQuick

// The Basic style's radio button in a row.
IndicatorBox {
    id: root

    boxRadius: 14

    Rectangle {
        x: 4
        y: 4
        width: 20
        height: 20
        radius: 10
        color: root.control.__palette.text
        visible: root.checked
    }
}
