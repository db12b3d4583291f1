pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Layouts
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.formcard

// Four bars that fill with the strength of a password, 25 bits each, coloured after its
// quality.
RowLayout {
    id: root

    required property string password
    readonly property alias health: passwordHealth

    spacing: 2

    PasswordHealth {
        id: passwordHealth

        password: root.password
    }

    Repeater {
        model: 4

        Rectangle {
            id: segment

            required property int index

            Layout.fillWidth: true
            implicitHeight: Tavinoro.Units.smallSpacing
            radius: 1
            color: root.__segmentColor

            Rectangle {
                height: segment.height
                width: root.fillWidth(passwordHealth.entropy, segment.index, segment.width)
                radius: 1
                color: root.__fillColor
            }
        }
    }

    // How much of segment `index` (0 to 3) of the given width shows the entropy.
    function fillWidth(entropy: real, index: int, width: real): real {
        let bits = Math.min(entropy, 100)
        if (bits > (index + 1) * 25)
            return width
        if (bits < index * 25)
            return 0
        return Math.max(0, width * (bits / 100 * 4 - index))
    }

    readonly property int __quality: passwordHealth.quality
    readonly property color __segmentColor: {
        switch (__quality) {
        case PasswordHealth.Weak:
            return Tavinoro.Theme.neutralBackgroundColor
        case PasswordHealth.Good:
        case PasswordHealth.Excellent:
            return Tavinoro.Theme.positiveBackgroundColor
        default:
            return Tavinoro.Theme.negativeBackgroundColor
        }
    }
    readonly property color __fillColor: {
        switch (__quality) {
        case PasswordHealth.Weak:
            return Tavinoro.Theme.neutralTextColor
        case PasswordHealth.Good:
        case PasswordHealth.Excellent:
            return Tavinoro.Theme.positiveTextColor
        default:
            return Tavinoro.Theme.negativeTextColor
        }
    }
}
