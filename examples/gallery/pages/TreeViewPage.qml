import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.yitemmodels
import org.ovo.velmora.delegates
import org.ovo.velmora.gallery

GalleryPage {
    id: root

    title: "Tree view"

    GalleryLabel {
        text: "Tree rows over a YDescendantsProxyModel; the expanders open and close the folders"
    }

    ListView {
        Layout.fillWidth: true
        implicitHeight: contentHeight
        interactive: false
        currentIndex: 1
        Tavinoro.Theme.colorSet: Tavinoro.Theme.View
        Tavinoro.Theme.inherit: false
        model: YDescendantsProxyModel {
            expandsByDefault: true
            sourceModel: GalleryTreeModel {}
        }
        delegate: RoundedTreeDelegate {
            required property var model
            text: model.display
            icon.name: yDescendantExpandable ? "folder" : "text-x-generic"
        }
    }
}
