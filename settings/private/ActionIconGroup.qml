import QtQuick

// The icon of a configuration module: a theme icon by name or an image by source.
QtObject {
    property string name
    property string source
    property int width
    property int height
    property color color: Qt.rgba(0, 0, 0, 0)
}
