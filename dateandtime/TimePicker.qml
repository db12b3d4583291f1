pragma ComponentBehavior: Bound

import QtQuick
import QtQuick.Controls as QQC2
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro

// Tumblers for the hour, the minute and, on a 12-hour clock, the half of the day.
RowLayout {
    id: root

    // 0 to 23.
    property int hours: 0
    // 0 to 59.
    property int minutes: 0
    // The afternoon half is selected (12-hour clock).
    property bool _pm: false
    // The tumblers have their starting positions; until then their changes are not written back.
    property bool _init: false
    readonly property bool _isAmPm: Qt.locale().timeFormat(Locale.LongFormat).indexOf("AP") >= 0

    // The label of an item: noon and midnight read 12 on a 12-hour clock, and numbers have two
    // digits.
    function formatText(count: int, modelData: var): string {
        const text = (count === 12 && modelData === 0 ? 12 : modelData).toString()
        return text.length < 2 ? "0" + text : text
    }

    implicitWidth: Tavinoro.Units.gridUnit * 10
    implicitHeight: Tavinoro.Units.gridUnit * 5

    // A write from outside moves the hour tumbler; on a 12-hour clock it also picks the half.
    onHoursChanged: {
        if (!_init)
            return
        _pm = _isAmPm && hours >= 12
        amPmTumbler.currentIndex = _pm ? 1 : 0
        hoursTumbler.currentIndex = _isAmPm ? hours % 12 : hours
    }

    // The tumblers start from bindings: a Tumbler of Qt 6.4 given its index before it is
    // complete shows another item than its current one.
    Component.onCompleted: {
        _pm = _isAmPm && hours >= 12
        // From here on the minute tumbler keeps its place when minutes change from outside.
        minutesTumbler.currentIndex = minutesTumbler.currentIndex
        _init = true
    }

    Component {
        id: tumblerItem

        QQC2.Label {
            id: item

            required property int index
            required property var modelData
            // Null while the tumbler tears its items down.
            readonly property T.Tumbler __tumbler: T.Tumbler.tumbler
            readonly property bool __current: __tumbler !== null && index === __tumbler.currentIndex

            text: __tumbler ? root.formatText(__tumbler.count, modelData) : ""
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            font: root.__scaledFont(1.25)
            opacity: __tumbler ? 1 - Math.abs(T.Tumbler.displacement) / (__tumbler.visibleItemCount / 2) : 0
            Accessible.ignored: true

            Rectangle {
                anchors.fill: parent
                color: "transparent"
                radius: Tavinoro.Units.mediumSpacing
                border.color: Tavinoro.Theme.highlightColor
                border.width: !item.__current ? 0 : item.__tumbler.visualFocus ? 2 : 1
            }

            TapHandler {
                onTapped: item.__tumbler.currentIndex = item.index
            }
        }
    }

    Item {
        Layout.fillWidth: true
    }

    QQC2.Tumbler {
        id: hoursTumbler

        // The hour as the tumbler shows it, for the accessibility value interface.
        readonly property int __shownHour: root._isAmPm ? (root.hours % 12 === 0 ? 12 : root.hours % 12) : root.hours
        property int value: __shownHour
        readonly property int minimumValue: root._isAmPm ? 1 : 0
        readonly property int maximumValue: root._isAmPm ? 12 : 23
        readonly property int stepSize: 1

        objectName: "hoursTumbler"
        Layout.preferredHeight: Tavinoro.Units.gridUnit * 10
        model: root._isAmPm ? 12 : 24
        currentIndex: root._isAmPm && root.hours >= 12 ? root.hours - 12 : root.hours
        visibleItemCount: 5
        focus: true
        delegate: tumblerItem
        KeyNavigation.right: minutesTumbler

        onCurrentIndexChanged: {
            if (root._init)
                root.hours = root._isAmPm && root._pm ? currentIndex + 12 : currentIndex
        }
        onValueChanged: {
            if (value === __shownHour)
                return
            currentIndex = root._isAmPm ? value % 12 : value
            value = Qt.binding(() => hoursTumbler.__shownHour)
        }

        Accessible.name: i18nd("vel-mora6", "Hours") // qmllint disable unqualified
        Accessible.role: Accessible.Dial
        Accessible.onDecreaseAction: currentIndex = (currentIndex + count - 1) % count
        Accessible.onIncreaseAction: currentIndex = (currentIndex + 1) % count
    }

    QQC2.Label {
        text: i18ndc("vel-mora6", "Time separator", ":") // qmllint disable unqualified
        font: root.__scaledFont(1.3)
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        Accessible.ignored: true
    }

    QQC2.Tumbler {
        id: minutesTumbler

        property int value: currentIndex
        readonly property int minimumValue: 0
        readonly property int maximumValue: 59
        readonly property int stepSize: 1

        objectName: "minutesTumbler"
        Layout.preferredHeight: Tavinoro.Units.gridUnit * 10
        model: 60
        currentIndex: root.minutes
        visibleItemCount: 5
        delegate: tumblerItem
        KeyNavigation.right: amPmTumbler

        onCurrentIndexChanged: {
            if (root._init)
                root.minutes = currentIndex
        }
        onValueChanged: {
            if (value === currentIndex)
                return
            currentIndex = value
            value = Qt.binding(() => minutesTumbler.currentIndex)
        }

        Accessible.name: i18nd("vel-mora6", "Minutes") // qmllint disable unqualified
        Accessible.role: Accessible.Dial
        Accessible.onDecreaseAction: currentIndex = (currentIndex + 59) % 60
        Accessible.onIncreaseAction: currentIndex = (currentIndex + 1) % 60
    }

    QQC2.Tumbler {
        id: amPmTumbler

        objectName: "amPmTumbler"
        Layout.preferredHeight: Tavinoro.Units.gridUnit * 10
        visible: root._isAmPm
        model: [Qt.locale().amText, Qt.locale().pmText]
        currentIndex: root._isAmPm && root.hours >= 12 ? 1 : 0
        visibleItemCount: 5
        delegate: tumblerItem

        // Only a turn of this tumbler moves the hour by half a day; the hour's own writes have
        // already set the half.
        onCurrentIndexChanged: {
            if (root._init && root._isAmPm && (currentIndex === 1) !== root._pm) {
                root._pm = currentIndex === 1
                root.hours = (root.hours + 12) % 24
            }
        }

        Accessible.name: currentIndex === 1 ? Qt.locale().pmText : Qt.locale().amText
        Accessible.role: Accessible.CheckBox
        Accessible.ignored: !root._isAmPm
        Accessible.onPressAction: currentIndex = (currentIndex + 1) % 2
        Accessible.onToggleAction: currentIndex = (currentIndex + 1) % 2
    }

    Item {
        Layout.fillWidth: true
    }

    // The default font scaled, in the unit it is given in.
    function __scaledFont(factor: real): font {
        const base = Tavinoro.Theme.defaultFont
        if (base.pointSize > 0)
            return Qt.font({ family: base.family, pointSize: base.pointSize * factor })
        return Qt.font({ family: base.family, pixelSize: Math.round(base.pixelSize * factor) })
    }
}
