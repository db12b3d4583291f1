import QtQuick
import QtQuick.Layouts

// A place in a form row's line for an item the row is given: while one is set, visible or not,
// as large as the item, with a gap towards the middle of the row; else no room and no gap.
ContentItemLoader {
    id: root

    property real gap
    // At the end of the line the gap stands before the item.
    property bool atEnd: false
    readonly property Item item: contentItem as Item
    property real itemWidth: item ? item.implicitWidth : 0
    property real itemHeight: item ? item.implicitHeight : 0

    implicitWidth: itemWidth
    implicitHeight: itemHeight
    Layout.leftMargin: atEnd && item ? gap : 0
    Layout.rightMargin: !atEnd && item ? gap : 0
}
