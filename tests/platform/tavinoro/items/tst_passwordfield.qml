import QtQuick
import QtTest
import org.ovo.tavinoro as Tavinoro

Item {
    id: root

    width: 400
    height: 200

    Component {
        id: fieldComponent
        Tavinoro.PasswordField { width: 300 }
    }

    TestCase {
        name: "PasswordField"
        when: windowShown

        function test_typedTextIsHidden() {
            const field = createTemporaryObject(fieldComponent, root)
            field.forceActiveFocus()
            keyClick(Qt.Key_S)
            keyClick(Qt.Key_3)
            compare(field.text, "s3")
            compare(field.echoMode, TextInput.Password)
            compare(field.displayText, field.passwordCharacter + field.passwordCharacter)
        }

        function test_inputMethodsAreToldItIsSensitive() {
            const field = createTemporaryObject(fieldComponent, root)
            for (const hint of [Qt.ImhHiddenText, Qt.ImhSensitiveData, Qt.ImhNoPredictiveText, Qt.ImhNoAutoUppercase])
                verify(field.inputMethodHints & hint, "hint " + hint)
        }

        function test_echoModeCanBeChanged() {
            const field = createTemporaryObject(fieldComponent, root, { echoMode: TextInput.Normal, text: "visible" })
            compare(field.displayText, "visible")
        }
    }
}
