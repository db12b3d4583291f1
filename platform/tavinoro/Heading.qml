import QtQuick
import QtQuick.Controls as QQC2
import org.ovo.tavinoro as Tavinoro

// A title over a section of content; smaller levels are larger headings.
QQC2.Label {
    id: root

    enum Type {
        Normal,
        Primary,
        Secondary
    }

    // 1 is the largest heading; levels beyond 1 to 5 count as the nearest of them.
    property int level: 1
    property int type: Heading.Normal

    font.pointSize: Tavinoro.Theme.defaultFont.pointSize * root.__scale
    font.weight: {
        switch (root.type) {
        case Heading.Primary:
            return root.level <= 2 ? Font.Bold : Font.DemiBold;
        case Heading.Secondary:
            return Font.Light;
        default:
            return root.level <= 2 ? Font.DemiBold : Font.Normal;
        }
    }
    color: root.type === Heading.Secondary ? Qt.alpha(Tavinoro.Theme.textColor, 0.7)
                                           : Tavinoro.Theme.textColor

    readonly property real __scale: [1.35, 1.25, 1.15, 1.1, 1.0][Math.max(0, Math.min(4, root.level - 1))]
}
