import QtQuick
import QtQuick.Controls as QQC2

// A text field for a password: what is typed shows as dots, and input methods are told to
// neither learn, suggest nor capitalise it.
QQC2.TextField {
    echoMode: TextInput.Password
    inputMethodHints: Qt.ImhHiddenText | Qt.ImhSensitiveData | Qt.ImhNoPredictiveText | Qt.ImhNoAutoUppercase
}
