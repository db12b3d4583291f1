.pragma library

// The states every row shows, each named by its text.
var rows = [
    { text: "Plain" },
    { text: "Icon and text", "icon.name": "document-open" },
    { text: "Highlighted", "icon.name": "starred", highlighted: true },
    { text: "Checked", "icon.name": "emblem-default", checkable: true, checked: true },
    { text: "Down", "icon.name": "go-down", down: true },
    { text: "Focused by Tab", "icon.name": "input-keyboard", focused: true },
    { text: "Disabled", "icon.name": "edit-delete", enabled: false },
    { text: "Hovered", "icon.name": "input-mouse", hovered: true },
    { text: "Highlighted and down", highlighted: true, down: true },
    { text: "A long text that is longer than the row is wide, so that it is cut", "icon.name": "folder" },
]

// The states of rows that can be checked: checked or not, in each state of the row.
var toggles = [
    { text: "Unchecked" },
    { text: "Checked", checked: true },
    { text: "Checked, highlighted", highlighted: true, checked: true },
    { text: "Down", down: true },
    { text: "Checked and down", checked: true, down: true },
    { text: "Focused by Tab", "icon.name": "input-keyboard", focused: true },
    { text: "Disabled", enabled: false },
    { text: "Checked, disabled", checked: true, enabled: false },
    { text: "Hovered", hovered: true },
    { text: "Icon, checked", "icon.name": "network-wireless", checked: true },
    { text: "Drop over it", dropAreaHovered: true },
    { text: "A long text that is longer than the row is wide, so that it is cut", checked: true },
]

// The states of a form row, each named by its text.
var formRows = [
    { text: "Plain" },
    { text: "With a description", description: "A second line that says more" },
    { text: "With an icon", "icon.name": "preferences-system" },
    { text: "Down", down: true },
    { text: "Focused by Tab", focused: true },
    { text: "Hovered", hovered: true },
    { text: "Disabled", description: "Greyed out", enabled: false },
    { text: "A long text that is longer than the card is wide, so that it wraps onto a second line and then is cut off at the end of that second line", "icon.name": "folder" },
]

// The states of a form row that can be checked, each named by its text.
var formToggles = [
    { text: "Unchecked" },
    { text: "Checked", checked: true },
    { text: "With a description", description: "A second line that says more", checked: true },
    { text: "With an icon", "icon.name": "preferences-system" },
    { text: "Down", down: true },
    { text: "Focused by Tab", focused: true },
    { text: "Hovered", hovered: true },
    { text: "Disabled", description: "Greyed out", enabled: false, checked: true },
    { text: "A long text that is longer than the card is wide, so that it wraps onto a second line and then is cut off at the end of that second line", "icon.name": "folder" },
]
