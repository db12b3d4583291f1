import QtQuick
import org.ovo.velmora.formcard
import "common"

// Colour rows, transparent and coloured, and an icon row.
Scene {
    height: 300

    FormCard {
        FormColorDelegate {}
        FormColorDelegate {
            color: "#da4453"
        }
        FormColorDelegate {
            text: "Disabled"
            color: "#27ae60"
            enabled: false
        }
        FormIconDelegate {}
    }
}
