import QtQuick
import org.ovo.tavinoro as Tavinoro

// A message standing in a view that has nothing to show: centre it in the view, a little
// narrower, and show it while the view is empty.
Tavinoro.Heading {
    id: root

    level: 2
    type: Tavinoro.Heading.Primary
    color: Tavinoro.Theme.disabledTextColor
    horizontalAlignment: Text.AlignHCenter
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.WordWrap
}
