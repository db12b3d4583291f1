import QtQuick
import QtQuick.Layouts
import "common"

// Settings pages as actions: the list with its search field beside the page chosen first.
Scene {
    width: 640
    height: 360

    Categorized {
        Layout.fillWidth: true
        Layout.preferredHeight: 336
    }
}
