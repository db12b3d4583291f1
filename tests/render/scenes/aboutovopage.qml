import QtQuick
import QtQuick.Layouts
import org.ovo.velmora.formcard
import "common"

// The maker's About page.
Scene {
    width: 720
    height: 1000

    AboutOvoPage {
        Layout.fillWidth: true
        Layout.preferredHeight: 976
    }
}
