import QtQuick
import QtQuick.Controls as QQC2
import "private" as Private

// A table over a list model: one row per model row, one column per column description, each
// showing the model role its description names.
Private.AbstractTable {
    id: root

    contentWidth: __columnsContentWidth()
    contentHeight: listView.contentHeight
    __rowCount: listView.count

    // Any change of a column's width lays the header out again.
    on__ColumnWidthsChanged: Qt.callLater(__relayoutHeader) // qmllint disable type

    ListView {
        id: listView

        anchors.fill: parent
        model: root.model
        interactive: false

        // Outer ids inside the view's components are fine at run time; Qt 6.4's linter
        // does not see them.
        // qmllint disable unqualified
        header: QQC2.HorizontalHeaderView {
            id: header

            width: listView.width
            height: root.__rowHeight
            model: root.__columnModel
            interactive: false
            rowHeightProvider: () => root.__rowHeight
            // Qt 6.4 has no explicit (user-resized) widths, and asks before it loads a column,
            // so the description's width is the width from the start.
            columnWidthProvider: column => root.__columnWidth(column, 0)

            // Qt 6.4's TableView reports no finished layout; these follow every one.
            onColumnsChanged: Qt.callLater(root.__writeBackWidths) // qmllint disable type
            onContentWidthChanged: Qt.callLater(root.__writeBackWidths) // qmllint disable type

            delegate: Private.HeaderDelegate {
                sortEnabled: !!headerComponent && headerComponent.role === root.sortRole
                sortOrder: root.sortOrder
                onClicked: root.columnClicked(index, headerComponent)
                onDoubleClicked: root.columnDoubleClicked(index, headerComponent)
            }
        }

        delegate: Private.ListRowDelegate {
            alternatingRows: root.alternatingRows
            // hasSelection notifies on every selection change, so the row follows them all.
            highlighted: !!root.selectionModel && root.selectionModel.hasSelection
                         && root.selectionModel.isSelected(root.model.index(index, 0))
            onClicked: root.rowClicked(index)
            onDoubleClicked: root.rowDoubleClicked(index)
        }
        // qmllint enable unqualified
    }

    readonly property var __columnWidths: {
        void __columnOrder
        const widths = []
        for (let position = 0; position < __columnModel.count; ++position)
            widths.push(__columnWidth(position, 0))
        return widths
    }

    function __relayoutHeader() {
        const header = listView.headerItem as QQC2.HorizontalHeaderView
        if (header)
            header.forceLayout()
        __writeBackWidths()
    }

    // Keeps the descriptions' widths in step with the header. Only a laid-out width is
    // written, and only when it differs, so a width the application binds stays bound.
    function __writeBackWidths() {
        const header = listView.headerItem as QQC2.HorizontalHeaderView
        if (!header)
            return
        for (let column = 0; column < __columnCount; ++column) {
            const width = header.columnWidthProvider(column)
            const description = __columnModel.get(column).headerComponent
            if (description && typeof width === "number" && !isNaN(width) && width !== description.width)
                description.width = width
        }
    }
}
