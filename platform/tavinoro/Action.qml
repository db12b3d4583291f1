import QtQuick.Controls

Action {
}
