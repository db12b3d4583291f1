import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.config as Config

// A main window that keeps its state across runs under windowName.
Tavinoro.ApplicationWindow {
    id: root

    // Unique among the application's windows: the configuration group of its state.
    property alias windowName: windowStateSaver.configGroupName

    Config.WindowStateSaver {
        id: windowStateSaver
    }
}
