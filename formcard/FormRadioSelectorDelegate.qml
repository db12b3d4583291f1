import QtQuick
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.components as Components
import org.ovo.velmora.formcard

// A form row of options of which one is selected, one segment each; the segments give their
// own feedback.
AbstractFormDelegate {
    id: root

    property alias actions: selector.actions
    property alias consistentWidth: selector.consistentWidth
    property alias selectedIndex: selector.selectedIndex

    topPadding: Tavinoro.Units.largeSpacing
    bottomPadding: Tavinoro.Units.largeSpacing
    background: null

    contentItem: Components.RadioSelector { // qmllint disable deferred-property-id
        id: selector
    }
}
