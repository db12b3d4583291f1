import QtQuick
import QtQuick.Layouts
import QtQuick.Templates as T
import org.ovo.tavinoro as Tavinoro
import org.ovo.velmora.delegates

// A selectable cell of the date picker's day, month and year grids.
RoundedItemDelegate {
    id: root

    required property int index
    // The day, or the first day of the month or year, that the cell stands for.
    required property date date
    // Unset limits limit nothing.
    required property date minimumDate
    required property date maximumDate
    required property Repeater repeater
    // What Left on the first cell and Right on the last one trigger.
    required property T.Action previousAction
    required property T.Action nextAction

    // Whole days: a limit with a time of day still lets its own day be picked.
    readonly property bool inScope: (isNaN(minimumDate.getTime()) || __dayKey(date) >= __dayKey(minimumDate))
                                    && (isNaN(maximumDate.getTime()) || __dayKey(date) <= __dayKey(maximumDate))

    leftInset: 0
    rightInset: 0
    topInset: 0
    bottomInset: 0
    focusPolicy: inScope ? Qt.TabFocus : Qt.NoFocus
    enabled: inScope
    // The first selectable cell of each run holds the grid's focus.
    focus: inScope && (index === 0 || !__previousInScope)

    Layout.fillWidth: true
    Layout.fillHeight: true

    contentItem: DefaultContentItem {
        itemDelegate: root
        labelItem.leftPadding: Tavinoro.Units.mediumSpacing
        labelItem.rightPadding: Tavinoro.Units.mediumSpacing
        labelItem.horizontalAlignment: Text.AlignHCenter
    }

    // Left and Right follow the grid on screen, which a right-to-left layout mirrors.
    Keys.enabled: inScope
    Keys.onLeftPressed: mirrored ? __toNext() : __toPrevious()
    Keys.onRightPressed: mirrored ? __toPrevious() : __toNext()

    readonly property DatePickerDelegate __previous: index > 0 ? repeater.itemAt(index - 1) as DatePickerDelegate : null
    readonly property bool __previousInScope: __previous !== null && __previous.inScope

    // Year, month and day in local time as one comparable number.
    function __dayKey(day: date): real {
        return (day.getFullYear() * 12 + day.getMonth()) * 32 + day.getDate()
    }

    function __toPrevious() {
        if (index === 0) {
            previousAction.trigger()
            return
        }
        if (__previousInScope)
            __previous.forceActiveFocus(Qt.TabFocusReason)
    }

    function __toNext() {
        if (index === repeater.count - 1) {
            nextAction.trigger()
            return
        }
        const next = repeater.itemAt(index + 1) as DatePickerDelegate
        if (next && next.inScope)
            next.forceActiveFocus(Qt.TabFocusReason)
    }
}
