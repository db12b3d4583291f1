import QtQml

// One entry of an album; a list of these can serve as the album's model.
QtObject {
    enum Type {
        Image,
        Video
    }

    property int type: AlbumModelItem.Image
    // For a video, "" means it is not available yet: its page offers to download it.
    property string source
    // Shown while the main media loads or is being downloaded.
    property string tempSource
    property string caption
    // In pixels; 0 means not given.
    property real sourceHeight: 0
    property real sourceWidth: 0
}
