import QtQuick
import org.ovo.velmora.labs.components
import "common"

// An album open on its middle picture, with both arrows, the title-bar actions and a caption;
// the mobile form has no arrows.
Scene {
    id: scene

    width: 720
    height: 480
    forms: ["mobile"]

    function prepare() {
        album.open()
    }

    property list<AlbumModelItem> entries: [
        AlbumModelItem { source: Qt.resolvedUrl("common/portrait.png"); caption: "Portrait" },
        AlbumModelItem {
            source: Qt.resolvedUrl("common/landscape.png")
            caption: "The beach at dawn, before the first swimmers came down the dunes."
        },
        AlbumModelItem { source: Qt.resolvedUrl("common/portrait.png") }
    ]

    AlbumMaximizeComponent {
        id: album

        title: "landscape.png"
        subtitle: "Holidays"
        model: scene.entries
        initialIndex: 1
    }
}
