import QtQuick
import QtQuick.Controls.impl

// The Basic style's check box in a row.
IndicatorBox {
    id: root

    ColorImage {
        x: (parent.width - width) / 2
        y: (parent.height - height) / 2
        defaultColor: "#353637"
        color: root.control.__palette.text
        // Loaded only while it shows.
        source: root.checked ? "qrc:/qt-project.org/imports/QtQuick/Controls/Basic/images/check.png" : ""
    }
}
