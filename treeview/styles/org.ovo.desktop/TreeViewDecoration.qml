pragma ComponentBehavior: Bound
import QtQuick 2.6
import QtQuick.Layouts 1.4
import QtQuick.Templates 2.2 as T2
import org.ovo.yitemmodels 1.0
import org.ovo.dorvastyle.private as StylePrivate

// The desktop style draws the branch lines and the expander itself.
RowLayout {
    id: root

    required property T2.ItemDelegate parentDelegate
    required property YDescendantsProxyModel model
    required property int index
    required property int yDescendantLevel
    required property var yDescendantHasSiblings
    required property bool yDescendantExpandable
    required property bool yDescendantExpanded

    Layout.topMargin: -parentDelegate.topPadding
    Layout.bottomMargin: -parentDelegate.bottomPadding

    Repeater {
        model: root.yDescendantLevel - 1

        StylePrivate.StyleItem {
            required property int index

            Layout.preferredWidth: root.__expanderWidth
            Layout.fillHeight: true
            visible: true
            elementType: "itembranchindicator"
            properties: {
                "isItem": false,
                "hasSibling": !!root.yDescendantHasSiblings[index]
            }
        }
    }

    T2.Button {
        id: expander

        Layout.preferredWidth: root.__expanderWidth
        Layout.fillHeight: true
        enabled: root.yDescendantExpandable
        onClicked: root.model.toggleChildren(root.parentDelegate["index"]) // qmllint disable type

        contentItem: StylePrivate.StyleItem {
            control: expander
            hover: expander.hovered
            elementType: "itembranchindicator"
            on: root.yDescendantExpanded
            properties: {
                "isItem": true,
                "hasChildren": root.yDescendantExpandable,
                "hasSibling": !!root.yDescendantHasSiblings[root.yDescendantLevel - 1]
            }
        }
    }

    // Columns take the expander's width from where the expander does, not from the layout's
    // result, so that one pass lays the row out.
    readonly property real __expanderWidth: expander.contentItem
        ? (expander.contentItem as StylePrivate.StyleItem).pixelMetric("treeviewindentation") : 0
}
