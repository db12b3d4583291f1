import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

// Small pieces of information, such as counts with a caption, as cards in two columns. It
// stands in a page's column like a FormCard and follows its width rule and look, but each
// cell is a card of its own; a cell with an action is a button that triggers it.
CardBase {
    id: root

    // One cell of the grid.
    component InfoCard: QtObject {
        // A hidden card takes no cell.
        property bool visible: true
        property string title
        // Under the title; empty hides it.
        property string subtitle
        // An icon name or source left of the texts; empty shows none.
        property string buttonIcon
        property string tooltipText
        property int subtitleTextFormat: Text.AutoText
        // Triggered by a click; without one the cell is not interactive.
        property Tavinoro.Action action: null

        // A link in the subtitle was activated; nothing opens it by itself.
        signal linkActivated(string link)
    }

    // The cells, in order: InfoCards, or any objects with their members.
    property list<QtObject> infoCards

    implicitHeight: topPadding + bottomPadding + grid.implicitHeight

    // Counted once for the grid rather than by every cell.
    readonly property int __lastVisibleIndex: {
        let last = -1
        for (let i = 0; i < infoCards.length; ++i) {
            if (infoCards[i].visible)
                last = i
        }
        return last
    }

    Item {
        anchors.fill: parent
        anchors.leftMargin: root.__restrictedMargin
        anchors.rightMargin: root.__restrictedMargin

        GridLayout {
            id: grid

            readonly property int cellWidth: Tavinoro.Units.gridUnit * 10
            readonly property int visibleChildrenCount: {
                let count = 0
                for (let i = 0; i < root.infoCards.length; ++i) {
                    if (root.infoCards[i].visible)
                        ++count
                }
                return count
            }

            anchors.fill: parent
            anchors.leftMargin: root.leftPadding
            anchors.rightMargin: root.rightPadding
            anchors.topMargin: root.topPadding
            anchors.bottomMargin: root.bottomPadding
            columns: 2
            columnSpacing: Tavinoro.Units.smallSpacing
            rowSpacing: Tavinoro.Units.smallSpacing

            // Cells read their entry's members by name: any object that has them serves. The
            // 6.4 linter also reports the document's ids as unqualified inside the delegate.
            // qmllint disable type unqualified
            Repeater {
                model: root.infoCards

                delegate: T.AbstractButton {
                    id: cell

                    required property int index
                    required property QtObject modelData

                    readonly property bool __hasIcon: modelData.buttonIcon !== ""
                    readonly property int __alignment: __hasIcon ? Text.AlignLeft : Text.AlignHCenter

                    implicitWidth: Math.max(implicitBackgroundWidth + leftInset + rightInset,
                                            implicitContentWidth + leftPadding + rightPadding)
                    implicitHeight: Math.max(implicitBackgroundHeight + topInset + bottomInset,
                                             implicitContentHeight + topPadding + bottomPadding)
                    visible: modelData.visible
                    action: modelData.action
                    padding: Tavinoro.Units.largeSpacing
                    leftInset: root.cardWidthRestricted ? 0 : -1
                    rightInset: root.cardWidthRestricted ? 0 : -1
                    hoverEnabled: true

                    Layout.preferredWidth: grid.cellWidth
                    Layout.fillWidth: true
                    Layout.fillHeight: true
                    // The last visible cell spans the row it starts when the count is odd.
                    Layout.columnSpan: grid.visibleChildrenCount % 2 === 1 && index === root.__lastVisibleIndex ? 2 : 1

                    Accessible.name: modelData.title + " " + modelData.subtitle
                    Accessible.role: action ? Accessible.Button : Accessible.Note

                    T.ToolTip.text: modelData.tooltipText
                    T.ToolTip.visible: modelData.tooltipText !== "" && hovered
                    T.ToolTip.delay: Tavinoro.Units.toolTipDelay

                    // The feedback tints the surface itself: the same colour as a layer of the
                    // text colour over it, for one item less in every cell.
                    background: CardSurface {
                        color: Tavinoro.ColorUtils.tintWithAlpha(Tavinoro.Theme.backgroundColor, Tavinoro.Theme.textColor,
                                                                 cell.__feedbackAlpha)
                        widthRestricted: root.cardWidthRestricted

                        Behavior on color {
                            ColorAnimation {
                                duration: Tavinoro.Units.shortDuration
                            }
                        }
                    }

                    contentItem: RowLayout {
                        spacing: Tavinoro.Units.largeSpacing

                        Tavinoro.Icon {
                            Layout.alignment: Qt.AlignTop
                            implicitWidth: Tavinoro.Units.iconSizes.medium
                            implicitHeight: Tavinoro.Units.iconSizes.medium
                            source: cell.modelData.buttonIcon
                            visible: cell.__hasIcon
                        }

                        ColumnLayout {
                            Layout.fillWidth: true
                            Layout.fillHeight: true
                            spacing: 0

                            Text {
                                Layout.fillWidth: true
                                font: titleLook.font
                                color: titleLook.color
                                text: cell.modelData.title
                                horizontalAlignment: cell.__alignment
                                verticalAlignment: Text.AlignVCenter
                                wrapMode: Text.Wrap
                                maximumLineCount: 2
                                elide: Text.ElideRight
                            }

                            QQC2.Label {
                                Layout.fillWidth: true
                                Layout.fillHeight: true
                                text: cell.modelData.subtitle
                                visible: text !== ""
                                textFormat: cell.modelData.subtitleTextFormat
                                horizontalAlignment: cell.__alignment
                                verticalAlignment: Text.AlignTop
                                wrapMode: Text.Wrap
                                elide: Text.ElideRight
                                opacity: 0.6
                                onLinkActivated: link => cell.modelData.linkActivated(link)
                            }
                        }
                    }

                    readonly property real __feedbackAlpha: {
                        if (!enabled || !action)
                            return 0
                        if (pressed)
                            return 0.2
                        if (visualFocus)
                            return 0.1
                        if (hovered && !Tavinoro.Settings.tabletMode)
                            return 0.07
                        return 0
                    }
                }
            }
            // qmllint enable type unqualified
        }
    }

    // The look of the cells' titles, a level-4 heading in the grid's colours: one heading
    // for the grid, plain texts in the cells.
    Tavinoro.Heading {
        id: titleLook

        level: 4
        visible: false
    }
}
