import QtQuick
import org.ovo.tavinoro as Tavinoro

// The action behind a video page's download button. It downloads nothing itself: the
// application does on `triggered`, writes `progress` and sets the entry's source when done.
Tavinoro.Action {
    // In percent, 0 to 100; -1 before the download.
    property real progress: -1
    // 0 counts as not started, so that the button stays until data arrives.
    readonly property bool started: progress > 0
    readonly property bool completed: progress >= 100

    text: i18nd("vel-mora6", "Download") // qmllint disable unqualified
    icon.name: "download"
}
