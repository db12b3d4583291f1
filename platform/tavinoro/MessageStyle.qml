pragma Singleton

import QtQuick
import org.ovo.tavinoro as Tavinoro

// How a message of each type looks, for every message item of the framework and the
// library: its icon, its background and its accent (frame or line) in the given item's
// theme. Reads of the theme's colours are tracked by the binding that calls these.
QtObject {
    function iconName(type: int): string {
        switch (type) {
        case Tavinoro.MessageType.Positive:
            return "emblem-success"
        case Tavinoro.MessageType.Warning:
            return "data-warning"
        case Tavinoro.MessageType.Error:
            return "data-error"
        default:
            return "data-information"
        }
    }

    function backgroundColor(type: int, theme: var): color {
        switch (type) {
        case Tavinoro.MessageType.Positive:
            return theme.positiveBackgroundColor
        case Tavinoro.MessageType.Warning:
            return theme.neutralBackgroundColor
        case Tavinoro.MessageType.Error:
            return theme.negativeBackgroundColor
        default:
            return theme.activeBackgroundColor
        }
    }

    function accentColor(type: int, theme: var): color {
        switch (type) {
        case Tavinoro.MessageType.Positive:
            return theme.positiveTextColor
        case Tavinoro.MessageType.Warning:
            return theme.neutralTextColor
        case Tavinoro.MessageType.Error:
            return theme.negativeTextColor
        default:
            return theme.activeTextColor
        }
    }
}
