import QtQuick

// A point to put the pointer on: place it with `parent`, `x` and `y`.
Item {
    width: 1
    height: 1
}
