import QtQml
import org.ovo.tavinoro as Tavinoro

// The paddings and spacings that every form row and the form-card dialog share.
QtObject {
    // Around a row's content.
    readonly property int horizontalPadding: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
    readonly property int verticalPadding: Tavinoro.Units.largeSpacing + Tavinoro.Units.smallSpacing
    // Between parts of a row stacked above each other, and side by side.
    readonly property int verticalSpacing: Tavinoro.Units.smallSpacing
    readonly property int horizontalSpacing: Tavinoro.Units.largeSpacing
}
