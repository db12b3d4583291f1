import QtQuick.Controls

ApplicationWindow {
}
