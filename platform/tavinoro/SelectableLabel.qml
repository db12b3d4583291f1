import QtQuick.Controls

Label {
}
