import QtQuick
import QtQuick.Layouts
import org.ovo.velmora.components
import "common"

Scene {
    height: 220

    RowLayout {
        spacing: 24

        DialogRoundedBackground {
            Layout.preferredWidth: 240
            Layout.preferredHeight: 160
        }
        DialogRoundedBackground {
            Layout.preferredWidth: 160
            Layout.preferredHeight: 100
            radius: 0
        }
    }
}
