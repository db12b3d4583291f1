import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// A scrollable settings or detail page: headers, cards and texts in one column, on a
// background between the Window and the View colours so that the cards stand out.
Tavinoro.ScrollablePage {
    id: root

    // The page's content, in order, without spacing.
    default property alias cards: internalLayout.data

    topPadding: 0
    leftPadding: 0
    rightPadding: 0

    background: Rectangle {
        Tavinoro.Theme.colorSet: Tavinoro.Theme.Window
        Tavinoro.Theme.inherit: false
        color: Tavinoro.ColorUtils.linearInterpolation(Tavinoro.Theme.backgroundColor,
                                                       root.__viewColors.Tavinoro.Theme.backgroundColor, 0.5)
    }

    // Reads the View colours, which the background itself does not show.
    readonly property Item __viewColors: Item {
        Tavinoro.Theme.colorSet: Tavinoro.Theme.View
        Tavinoro.Theme.inherit: false
    }

    ColumnLayout {
        id: internalLayout

        spacing: 0
    }
}
