import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// One page of an application: a title and actions for the bars of whatever shows it, and
// padded content.
QQC2.Page {
    id: root

    // The page's actions, for the bars and menus that show the page.
    property list<T.Action> actions
    // Shown in the bar above the page in place of its title, when set.
    property Component titleDelegate: null
    // Set by whatever shows the page as a dialog layer: what closeDialog() closes.
    property var __dialogLayer: null

    // Emitted by whatever shows the page when the user asks to go back from it; a handler
    // that sets `event.accepted` to true keeps the page where it is.
    signal backRequested(var event)

    // Closes the dialog layer that shows this page: the popup that took it, or the window it
    // stands in when that is not the application's main window. Elsewhere nothing happens.
    function closeDialog() {
        if (__dialogLayer) {
            if (typeof __dialogLayer.close === "function")
                __dialogLayer.close();
            return;
        }
        const window = root.Window.window;
        if (window && window !== applicationWindow())
            window.close();
    }

    padding: Tavinoro.Units.gridUnit
}
