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

        // As tall as its header and rows from the start: a list view makes the rows past its
        // height later, asynchronously, and anew when its height grows over them.
        width: parent.width
        height: root.__rowHeight + count * (root.__columnCount > 0 ? root.__rowHeight : 0)
        model: root.model
        interactive: false

        // A list view makes its header in a context of its own, so the component cannot be
        // bound to this file's, and Qt 6.4's linter does not see outer ids in it.
        header: Private.TableHeader {
            width: listView.width // qmllint disable unqualified
            table: root // qmllint disable unqualified

            // Qt 6.4's TableView reports no finished layout; these follow every one.
            onColumnsChanged: Qt.callLater(root.__writeBackWidths) // qmllint disable unqualified type
            onContentWidthChanged: Qt.callLater(root.__writeBackWidths) // qmllint disable unqualified type
        }

        delegate: Private.ListRowDelegate {
            __table: root // qmllint disable unqualified
            alternatingRows: __table.alternatingRows
            // hasSelection notifies on every selection change, so the row follows them all.
            highlighted: !!__table.selectionModel && __table.selectionModel.hasSelection
                         && __table.selectionModel.isSelected(__table.model.index(index, 0))
            onClicked: __table.rowClicked(index)
            onDoubleClicked: __table.rowDoubleClicked(index)
        }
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
