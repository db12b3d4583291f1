import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// One row of a calendar model at a time, scrolling vertically from row to row; every row takes
// the whole view.
PathView {
    id: root

    // The page view that holds this one.
    required property T.SwipeView mainView
    // The row shown at completion. Whoever prepends rows adds their number, so that it keeps
    // naming that row.
    property int startIndex: 0

    implicitHeight: Tavinoro.Units.gridUnit * 16
    flickDeceleration: 200
    highlightRangeMode: PathView.StrictlyEnforceRange
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    snapMode: PathView.SnapToItem
    focus: true
    clip: true

    // Only the current row and its neighbours are made, however far the model has grown: a
    // path over every row would place every row's item at each step.
    pathItemCount: __pathRows
    path: Path {
        startX: root.width / 2
        startY: -root.height * root.__pathRows / 2 + root.height / 2

        PathLine {
            x: root.width / 2
            y: root.height * root.__pathRows / 2 + root.height / 2
        }
    }

    Component.onCompleted: {
        startIndex = Math.floor(count / 2)
        currentIndex = startIndex
    }

    readonly property int __pathRows: 3
}
