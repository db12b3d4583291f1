import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro

// The line between two form rows. It fades out while either row next to it shows hover,
// press or keyboard-focus feedback, so that the highlighted row reads as one block; it keeps
// its place, so nothing moves.
//
// Neighbours left null are taken from the keyboard focus chain half a second after they go
// missing: `above` from the nearest item before the separator, `below` from the nearest one
// after it, in tab order. Neighbours the caller sets are never replaced.
Tavinoro.Separator {
    id: root

    property Item above: null
    property Item below: null

    Layout.fillWidth: true
    Layout.leftMargin: Tavinoro.Units.largeSpacing
    Layout.rightMargin: Tavinoro.Units.largeSpacing

    opacity: __isHighlighted(above) || __isHighlighted(below) ? 0 : 0.5

    // The same condition under which a row's background shows a tint.
    function __isHighlighted(item): bool {
        if (!item || !item.background || !item.background.visible || !item.enabled)
            return false
        return !!item.visualFocus || (!!item.hovered && !Tavinoro.Settings.tabletMode) || !!item.down
    }

    // Asked at once, the focus chain would answer with the separator itself: its neighbours
    // are not made yet.
    Timer {
        interval: 500
        running: root.above === null || root.below === null
        onTriggered: {
            if (root.above === null)
                root.above = root.nextItemInFocusChain(false)
            if (root.below === null)
                root.below = root.nextItemInFocusChain(true)
        }
    }
}
