import QtQml

// A main type compiled into the application, which only its resources hold.
QtObject {
    readonly property string origin: "resources"
}
