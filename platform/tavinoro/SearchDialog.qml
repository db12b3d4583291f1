import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import "private"

// A modal dialog that searches a list: a search field over the entries of `model`, which the
// dialog's user filters as `text` changes. `emptyText` stands in the list while it has no
// entry. Up and Down move through the entries, Return or Enter clicks the current one.
CentredDialog {
    id: root

    property alias model: view.model
    property alias delegate: view.delegate
    property alias text: searchField.text
    property string emptyText
    readonly property alias view: view

    __preferredHeight: Tavinoro.Units.gridUnit * 20

    onOpened: searchField.forceActiveFocus()

    // The 6.4 linter reports the ids of the popup's items as deferred; they exist once the
    // dialog is complete, before anything reads them.
    // qmllint disable deferred-property-id
    header: QQC2.Control {
        padding: Tavinoro.Units.smallSpacing
        bottomPadding: Tavinoro.Units.smallSpacing + separator.height

        contentItem: Tavinoro.SearchField {
            id: searchField

            Keys.onUpPressed: view.decrementCurrentIndex()
            Keys.onDownPressed: view.incrementCurrentIndex()
            Keys.onReturnPressed: root.__clickCurrent()
            Keys.onEnterPressed: root.__clickCurrent()
        }

        Tavinoro.Separator {
            id: separator

            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
        }
    }

    contentItem: Item {
        ListView {
            id: view

            anchors.fill: parent
            clip: true
            currentIndex: 0
            keyNavigationEnabled: true
            QQC2.ScrollBar.vertical: QQC2.ScrollBar {}
        }

        Tavinoro.PlaceholderMessage {
            anchors.centerIn: parent
            width: parent.width - Tavinoro.Units.gridUnit * 4
            text: root.emptyText
            visible: view.count === 0 && text.length > 0
        }
    }
    // qmllint enable deferred-property-id

    function __clickCurrent() {
        const entry = view.currentItem as T.AbstractButton
        if (entry)
            entry.clicked()
    }
}
