import QtQuick
import org.ovo.yitemmodels

ListView {
    id: root

    required property QtObject tree

    width: 200
    height: 400
    model: YDescendantsProxyModel {
        sourceModel: root.tree
    }
    delegate: Text {
        required property string display
        required property int yDescendantLevel

        text: display
    }
}
