import QtQuick
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.impl

// The background of a form row: clear at rest, tinted with the text colour while the row is
// hovered, focused by keyboard or down. In a card that stands centred with rounded
// corners, the first and the last visible row round their outer corners with it. Both come
// from RowFeedback, which sets the colour and the corners.
Tavinoro.ShadowedRectangle {
    id: root

    required property T.Control control

    readonly property alias _roundCorners: feedback.roundCorners
    readonly property alias _visibleItems: feedback.visibleItems
    readonly property alias _isFirst: feedback.first
    readonly property alias _isLast: feedback.last

    RowFeedback {
        id: feedback

        control: root.control
    }
}
